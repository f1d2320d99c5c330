#include "quote/TXT_System.h"

namespace rovezizi {

// System numbers above the largest signed 32-bit value wrap into `id`; the
// quote finds its systems by the unsigned number, so they stay apart.
TXT_System::TXT_System(std::uint32_t number)
    : HwmaItem(static_cast<std::int32_t>(number), 1, std::string(), std::string()) {}

}  // namespace rovezizi
