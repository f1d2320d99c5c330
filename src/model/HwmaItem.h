#ifndef ROVEZIZI_MODEL_HWMAITEM_H
#define ROVEZIZI_MODEL_HWMAITEM_H

#include <cstdint>
#include <string>
#include <utility>

namespace rovezizi {

// What every element of the priced configuration model has: a number, a
// quantity, a name and a description. The configuration, its systems and
// products hold them here; a feature, of which an order holds millions, has
// the same four and keeps them compactly itself (HwmaFeature). Each kind of
// element decides which of them may change after creation (a system's
// number keys its configuration's lookups and never changes). Never deleted
// through this type.
class HwmaItem {
public:
    std::int32_t id() const { return id_; }
    std::uint32_t qty() const { return qty_; }
    const std::string& name() const { return name_; }
    const std::string& description() const { return description_; }

protected:
    HwmaItem(std::int32_t id, std::uint32_t qty, std::string name, std::string description)
        : id_(id), qty_(qty), name_(std::move(name)), description_(std::move(description)) {}
    HwmaItem(const HwmaItem&) = default;
    HwmaItem& operator=(const HwmaItem&) = default;
    // Moves, so that the sequences holding items by value move them when
    // they grow instead of copying them.
    HwmaItem(HwmaItem&&) noexcept = default;
    HwmaItem& operator=(HwmaItem&&) noexcept = default;
    ~HwmaItem() = default;

    void setQty(std::uint32_t qty) { qty_ = qty; }
    void setName(std::string name) { name_ = std::move(name); }
    void setDescription(std::string description) { description_ = std::move(description); }

private:
    std::int32_t id_;
    std::uint32_t qty_;
    std::string name_;
    std::string description_;
};

}  // namespace rovezizi

#endif
