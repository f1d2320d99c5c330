#include "model/HwmaSystem.h"

#include "model/DumpText.h"

namespace rovezizi {

HwmaSystem::HwmaSystem(std::int32_t id) : HwmaItem(id, 1, std::string(), std::string()) {}

HwmaProduct& HwmaSystem::addProduct() {
    return products_.emplace_back();
}

double HwmaSystem::hwmaTotal() const {
    double total = 0.0;
    for (const HwmaProduct& product : products_) total += product.hwmaTotal();
    return total;
}

double HwmaSystem::wsuTotal() const {
    double total = 0.0;
    for (const HwmaProduct& product : products_) total += product.wsuTotal();
    return total;
}

void HwmaSystem::appendDump(std::string& dump) const {
    dump += "  System:  '";
    dump += name();
    dump += "' qty '";
    dump += std::to_string(qty());
    dump += "' hwma total '";
    dump += totalText(hwmaTotal());
    dump += "' wsu total '";
    dump += totalText(wsuTotal());
    dump += "' the products : \n";
    for (const HwmaProduct& product : products_) product.appendDump(dump);
}

}  // namespace rovezizi
