#include "model/HwmaSystem.h"

#include "model/DumpText.h"

namespace rovezizi {

HwmaSystem::HwmaSystem(std::int32_t id) : HwmaItem(id, 1, std::string(), std::string()) {}

HwmaProduct& HwmaSystem::addProduct() {
    products_.push_back(std::make_unique<HwmaProduct>());
    return *products_.back();
}

double HwmaSystem::hwmaTotal() const {
    double total = 0.0;
    for (const auto& product : products_) total += product->hwmaTotal();
    return total;
}

double HwmaSystem::wsuTotal() const {
    double total = 0.0;
    for (const auto& product : products_) total += product->wsuTotal();
    return total;
}

void HwmaSystem::appendDump(std::string& dump) const {
    dump += "  System:  '" + name() + "' qty '" + std::to_string(qty()) + "' hwma total '" +
            totalText(hwmaTotal()) + "' wsu total '" + totalText(wsuTotal()) +
            "' the products : \n";
    for (const auto& product : products_) product->appendDump(dump);
}

}  // namespace rovezizi
