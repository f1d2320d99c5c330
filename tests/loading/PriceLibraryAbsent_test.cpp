// The pricing library is not there when the first job runs, and arrives
// later in the same process. This program runs in a folder without it.
#include <filesystem>
#include <string>

#include "ConfigFixture.h"
#include "TestSupport.h"
#include "api/Pemx_HWMA.h"

namespace rovezizi {
namespace {

using namespace test;

class PriceLibraryAbsent : public TempFolderTest {};

std::string order() {
    return fileOf({headerLine("DE"), classificationLine(), systemLine("S", "4711", "K2B"),
                   productLine("4711", "K2B", {{"F1", 1}}), type95Line('1'),
                   textLine("EMA", "product=4711-K2B;;;;;;3;HW3;WS1;;^")});
}

TEST_F(PriceLibraryAbsent, JobsFailUntilTheLibraryArrives) {
    const std::filesystem::path late = LATE_LIBRARY_FOLDER;
    const std::filesystem::path library = late / std::filesystem::path(SCRIPTED_LIBRARY).filename();
    std::filesystem::create_directories(late);
    std::filesystem::remove(library);

    // A library of that name in the current folder (where the user's files
    // are) is never loaded.
    std::filesystem::copy_file(SCRIPTED_LIBRARY,
                               std::filesystem::path(SCRIPTED_LIBRARY).filename());
    writeFile("order.rpt", order());
    for (int attempt = 0; attempt < 2; ++attempt) {
        Pemx_HWMA pricing;
        EXPECT_EQ(pricing.addHWMA_Prices("order.rpt", "priced.rpt"), -1);
        EXPECT_EQ(pricing.errorText().rfind("Unable to load DLL 'HWMA_XQR_APIS'! GetLastError "
                                            "returned '",
                                            0),
                  0u)
            << pricing.errorText();
        EXPECT_EQ(readTextFile("priced.rpt"),
                  fileOf({headerLine("DE"), classificationLine(),
                          textLine("EMA", "currency=^thousend=^decimal=^")}));
    }

    std::filesystem::copy_file(SCRIPTED_LIBRARY, library);
    Pemx_HWMA pricing;
    EXPECT_EQ(pricing.addHWMA_Prices("order.rpt", "priced.rpt"), 0) << pricing.errorText();
}

}  // namespace
}  // namespace rovezizi
