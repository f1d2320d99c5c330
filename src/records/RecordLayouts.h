#ifndef ROVEZIZI_RECORDS_RECORDLAYOUTS_H
#define ROVEZIZI_RECORDS_RECORDLAYOUTS_H

#include "records/RecordLayout.h"

namespace rovezizi {

// The layouts of the kinds that the jobs read, for their typed records. All
// kinds, these among them, are laid out in RecordLayouts.cpp, each column
// written there once; layoutOfType and allLayouts reach every kind.
extern const RecordLayout kHeaderLayout;
extern const RecordLayout kSectionLayout;
extern const RecordLayout kTextLayout;
extern const RecordLayout kSystemLayout;
extern const RecordLayout kProductLayout;
extern const RecordLayout kType95Layout;

// The type code of the classification record, after which the add job puts
// its currency record. The kind has no typed record of its own.
inline constexpr int kClassificationTypeCode = 3;

}  // namespace rovezizi

#endif
