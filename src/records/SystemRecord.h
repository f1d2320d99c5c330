#ifndef ROVEZIZI_RECORDS_SYSTEMRECORD_H
#define ROVEZIZI_RECORDS_SYSTEMRECORD_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ConfigRecord.h"

namespace rovezizi {

// A system record (type 07, 85 characters): opens a system of the
// configuration. Columns 2-4 number, 5-44 description, 53-56 machine type,
// 57-59 model (right-justified), 60-68 a text; 53-59 read together are the
// system's type and model.
class SystemRecord : public ConfigRecord {
public:
    static constexpr int kTypeCode = 7;
    static constexpr std::size_t kLength = 85;

    // A type 07 record is copied whole, whatever its length; any other
    // record gives a blank system record.
    explicit SystemRecord(const ConfigRecord& record);

    SystemRecord(const std::string& description, const std::string& machineType,
                 const std::string& model, const std::string& textAt60);

    // Columns 2-4, blank for 0.
    std::uint32_t number() const;
    void setNumber(std::uint32_t value);

    // Trimmed texts.
    std::string description() const;
    void setDescription(const std::string& text);
    std::string machineType() const;
    void setMachineType(const std::string& type);
    std::string model() const;
    void setModel(const std::string& model);
    std::string textAt60() const;
    void setTextAt60(const std::string& text);

    // Columns 53-59 as one field, trimmed: the name of the system.
    std::string typeAndModel() const;
};

}  // namespace rovezizi

#endif
