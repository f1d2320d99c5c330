/*
 * Adds up prices and price answers over the products of one system. Each query joins two sources:
 * sums_, which addProductSums and foldProducts fill through addToSums, and the products still in
 * products_. It takes sums_ first and then walks the held products, so each product has to be in
 * just one of the two. Nothing is cached for held products, so a later change to one shows in the
 * next query.
 */
#include "model/HwmaSystem.h"

#include <string_view>

#include "model/DumpText.h"
#include "model/PriceAnswers.h"

namespace rovezizi {

HwmaSystem::HwmaSystem(std::int32_t id) : HwmaItem(id, 1, std::string(), std::string()) {}

HwmaProduct& HwmaSystem::addProduct() {
    return products_.emplace_back();
}

namespace {

// The product's own price and those of its features that `counts`.
template <class Counts>
std::size_t pricesIn(const HwmaProduct& product, Counts counts) {
    // Counts prices, not products: a product priced "NF" with one feature priced "NF" gives 2. The
    // wsu price is not looked at, and a feature's quantity makes no difference.
    std::size_t count = counts(product.hwma) ? 1 : 0;
    for (const HwmaFeature& feature : product.features()) {
        if (counts(feature.hwma())) ++count;
    }
    return count;
}

bool isNotFound(std::string_view price) {
    return price == kNotFound;
}

}  // namespace

void HwmaSystem::addProductSums(const HwmaProduct& product, const FeatureSums& features) {
    // The same additions, in the same order, as the totals of kept products.
    const std::size_t ownException = isPricingException(product.hwma) ? 1 : 0;
    // The values are given by position, in the member order of ProductSums. The 0 stands for its
    // product count, because addToSums counts the product itself.
    addToSums({product.hwmaTotal(features), product.wsuTotal(),
               (isNotFound(product.hwma) ? 1 : 0) + features.notFoundCount(),
               ownException + features.pricingExceptionCount(), 0, product.hwmaFeature});
}

void HwmaSystem::addToSums(const ProductSums& product) {
    sums_.hwma += product.hwma;
    sums_.wsu += product.wsu;
    sums_.notFound += product.notFound;
    sums_.pricingExceptions += product.pricingExceptions;
    ++sums_.products;
    // The first offering named wins; once one is set, later products cannot replace it.
    if (sums_.maintenanceFeature.empty()) sums_.maintenanceFeature = product.maintenanceFeature;
}

void HwmaSystem::foldProducts() {
    for (const HwmaProduct& product : products_) {
        addToSums({product.hwmaTotal(), product.wsuTotal(), pricesIn(product, isNotFound),
                   pricesIn(product, isPricingException), 0, product.hwmaFeature});
    }
    // Must come after the loop, which reads the products. Clearing ends the life of every
    // reference addProduct gave, and the shrink asks for the memory back, since clear alone keeps
    // it.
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
    for (const HwmaProduct& product : products_) count += pricesIn(product, isNotFound);
    return count;
}

std::size_t HwmaSystem::pricingExceptionCount() const {
    std::size_t count = sums_.pricingExceptions;
    for (const HwmaProduct& product : products_) count += pricesIn(product, isPricingException);
    return count;
}

std::string HwmaSystem::maintenanceFeature() const {
    // Summed products come before the held ones, so their offering is asked first.
    if (!sums_.maintenanceFeature.empty()) return sums_.maintenanceFeature;
    for (const HwmaProduct& product : products_) {
        if (!product.hwmaFeature.empty()) return product.hwmaFeature;
    }
    return std::string();
}

void HwmaSystem::appendDumpLine(std::string& dump) const {
    dump += "  System:  '";
    dump += name();
    dump += "' qty '";
    dump += std::to_string(qty());
    dump += "' hwma total '";
    dump += totalText(hwmaTotal());
    dump += "' wsu total '";
    dump += totalText(wsuTotal());
    dump += "' the products : \n";
}

}  // namespace rovezizi
