#ifndef ROVEZIZI_MODEL_TYPEMODEL_H
#define ROVEZIZI_MODEL_TYPEMODEL_H

#include <cstdint>
#include <string>

namespace rovezizi {

// Defaults that a product of a known machine type-model takes for the
// pricing fields the configurator leaves empty.
struct TypeModel {
    const char* typeModel;        // machine type-model, the key; empty ends the table
    const char* baseHwma;         // default base maintenance text
    const char* serviceOffering;  // default maintenance service offering
    std::uint32_t warrantyYears;  // default warranty period in years
};

// The built-in table, ended by a row whose type-model is empty.
extern const TypeModel typeModelTable[];

// The first row of `typeModelTable` whose type-model equals `typeModel`
// without regard to (ASCII) letter case; nullptr when there is none. The
// terminating row never matches, not even an empty `typeModel`.
const TypeModel* findTypeModel(const std::string& typeModel);

}  // namespace rovezizi

#endif
