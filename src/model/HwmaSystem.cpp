#include "model/HwmaSystem.h"

#include <string_view>

#include "model/DumpText.h"

namespace rovezizi {

HwmaSystem::HwmaSystem(std::int32_t id) : HwmaItem(id, 1, std::string(), std::string()) {}

HwmaProduct& HwmaSystem::addProduct() {
    return products_.emplace_back();
}

namespace {

// The price service's answer for a price that was not found.
constexpr std::string_view kNotFound = "NF";

// The product's own "NF" price and those of its features.
std::size_t notFoundIn(const HwmaProduct& product) {
    std::size_t count = product.hwma == kNotFound ? 1 : 0;
    for (const HwmaFeature& feature : product.features()) {
        if (feature.hwma() == kNotFound) ++count;
    }
    return count;
}

}  // namespace

void HwmaSystem::addProductSums(const HwmaProduct& product, const FeatureSums& features) {
    // The same additions, in the same order, as the totals of kept products.
    addToSums(product.hwmaTotal(features), product.wsuTotal(),
              (product.hwma == kNotFound ? 1 : 0) + features.notFoundCount(), product.hwmaFeature);
}

void HwmaSystem::addToSums(double hwma, double wsu, std::size_t notFound,
                           const std::string& maintenanceFeature) {
    sums_.hwma += hwma;
    sums_.wsu += wsu;
    sums_.notFound += notFound;
    if (sums_.maintenanceFeature.empty()) sums_.maintenanceFeature = maintenanceFeature;
}

void HwmaSystem::foldProducts() {
    for (const HwmaProduct& product : products_) {
        addToSums(product.hwmaTotal(), product.wsuTotal(), notFoundIn(product),
                  product.hwmaFeature);
    }
    products_.clear();
    products_.shrink_to_fit();
}

double HwmaSystem::hwmaTotal() const {
    // The summed products came first: starting from their sum adds in the
    // order of the products.
    double total = sums_.hwma;
    for (const HwmaProduct& product : products_) total += product.hwmaTotal();
    return total;
}

double HwmaSystem::wsuTotal() const {
    double total = sums_.wsu;
    for (const HwmaProduct& product : products_) total += product.wsuTotal();
    return total;
}

std::size_t HwmaSystem::notFoundCount() const {
    std::size_t count = sums_.notFound;
    for (const HwmaProduct& product : products_) count += notFoundIn(product);
    return count;
}

std::string HwmaSystem::maintenanceFeature() const {
    if (!sums_.maintenanceFeature.empty()) return sums_.maintenanceFeature;
    for (const HwmaProduct& product : products_) {
        if (!product.hwmaFeature.empty()) return product.hwmaFeature;
    }
    return std::string();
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
