#include "model/JobDump.h"

#include "model/PricedProductWalk.h"

namespace rovezizi {
namespace {

// The pieces handed on at once: large enough that the log writes each
// straight to its file instead of copying it into its own buffer first.
constexpr std::size_t kPieceSize = std::size_t{64} * 1024;

// Writes the lines of the systems and products as the walk meets them.
class DumpWriter : public ProductVisitor {
public:
    explicit DumpWriter(const DumpOutput& out) : out_(out) { text_.reserve(kPieceSize * 2); }

    std::string& text() { return text_; }

    void system(const HwmaSystem& system) override {
        system.appendDumpLine(text_);
        handOnFull();
    }

    void product(const HwmaProduct& product) override {
        product.appendDump(text_);
        handOnFull();
    }

    // Hands on what is left.
    void finish() {
        if (!text_.empty()) out_(text_);
        text_.clear();
    }

private:
    void handOnFull() {
        if (text_.size() >= kPieceSize) finish();
    }

    const DumpOutput& out_;
    std::string text_;
};

}  // namespace

void writeJobDump(const JobState& job, const HwmaConfig& config, const char* pricedFile,
                  const DumpOutput& out) {
    DumpWriter writer(out);
    writer.text() += "Pemx_HWMA: records read '" + std::to_string(job.recsIn) + "' error buffer '" +
                     job.errorText() + "' the hwma configuration : \n";
    config.appendDumpLine(writer.text());
    walkProducts(config, pricedFile, writer);
    writer.finish();
}

std::string jobDumpText(const JobState& job, const HwmaConfig& config) {
    std::string text;
    writeJobDump(job, config, nullptr, [&text](std::string_view piece) { text += piece; });
    return text;
}

}  // namespace rovezizi
