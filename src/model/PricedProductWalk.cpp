#include "model/PricedProductWalk.h"

#include <cstdint>
#include <string_view>

#include "platform/InputFile.h"
#include "records/BlockLineReader.h"
#include "records/ConfigRecord.h"
#include "records/SystemRecord.h"
#include "records/TextRecord.h"

namespace rovezizi {
namespace {

// The products of a priced file read again in file order, by the rule that
// made the model: the system records number the systems from 1, and the
// product texts inside a system are its products.
class FileProducts {
public:
    explicit FileProducts(const char* fileName) : lines_(input_) {
        readable_ = fileName != nullptr && input_.open(fileName, true).ok();
    }

    // The next product of system `number` in `product`; false when the file
    // holds no more of it. Systems are asked for in increasing order.
    bool next(std::int32_t number, HwmaProduct& product) {
        if (!readable_) return false;
        std::string_view line;
        while (system_ <= number && lines_.next(line)) {
            const int type = ConfigRecord::typeCodeOf(line);
            if (type == SystemRecord::kTypeCode) {
                ++system_;
                continue;
            }
            if (system_ != number || type != TextRecord::kTypeCode) continue;
            record_.assignLine(line);
            std::string_view text;
            if (!productTextOf(record_, text)) continue;
            product = HwmaProduct();
            product.parseProductText(text);
            return true;
        }
        return false;
    }

private:
    InputFile input_;
    BlockLineReader lines_;
    ConfigRecord record_;
    std::int32_t system_ = 0;  // the system the records read belong to
    bool readable_ = false;
};

}  // namespace

void walkProducts(const HwmaConfig& config, const char* pricedFile, ProductVisitor& visitor) {
    FileProducts summed(pricedFile);
    HwmaProduct product;
    for (const auto& system : config.systems()) {
        visitor.system(*system);
        for (std::size_t taken = 0; taken < system->summedProducts(); ++taken) {
            if (!summed.next(system->id(), product)) break;
            visitor.product(product);
        }
        for (const HwmaProduct& held : system->products()) visitor.product(held);
    }
}

}  // namespace rovezizi
