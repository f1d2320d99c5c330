#include "records/HeaderRecord.h"

#include "records/FieldCodecs.h"

namespace rovezizi {

namespace {

constexpr const char* kPlainDigits = "0123456789";
constexpr const char* kBlankZeroDigits = " 123456789";

}  // namespace

HeaderRecord::HeaderRecord(const ConfigRecord& record) {
    if (record.typeCode() == kTypeCode) {
        assignPadded(kLength, record.text());
    } else {
        makeBlankOfType(kLength, kTypeCode);
    }
}

HeaderRecord::HeaderRecord(const std::string& line) {
    assignPadded(kLength, line.c_str());
    setTypeCode(kTypeCode);
}

HeaderRecord::HeaderRecord(std::uint32_t number, const std::string& headerText) {
    makeBlankOfType(kLength, kTypeCode);
    setNumber(number);
    setHeaderText(headerText);
    setCodeAt165('0');
    setCodeAt166('0');
    setCodeAt39('1');
    setDigitAt38(0);
}

std::uint32_t HeaderRecord::number() const {
    return numberField(*this, 2, 2);
}
void HeaderRecord::setNumber(std::uint32_t value) {
    setNumberField(*this, 2, 2, value);
}

std::uint32_t HeaderRecord::firstDate() const {
    return dateField(*this, 4);
}
void HeaderRecord::setFirstDate(std::uint32_t yyyymmdd) {
    setDateField(*this, 4, yyyymmdd);
}
std::uint32_t HeaderRecord::secondDate() const {
    return dateField(*this, 93);
}
void HeaderRecord::setSecondDate(std::uint32_t yyyymmdd) {
    setDateField(*this, 93, yyyymmdd);
}

std::string HeaderRecord::pbCode() const {
    return textField(*this, 12, 8);
}
void HeaderRecord::setPbCode(const std::string& code) {
    setLeftField(*this, 12, 8, code);
}
std::string HeaderRecord::textAt20() const {
    return textField(*this, 20, 12);
}
void HeaderRecord::setTextAt20(const std::string& text) {
    setLeftField(*this, 20, 12, text);
}
std::string HeaderRecord::textAt32() const {
    return textField(*this, 32, 2);
}
void HeaderRecord::setTextAt32(const std::string& text) {
    setLeftField(*this, 32, 2, text);
}
std::string HeaderRecord::textAt34() const {
    return textField(*this, 34, 3);
}
void HeaderRecord::setTextAt34(const std::string& text) {
    setLeftField(*this, 34, 3, text);
}
std::string HeaderRecord::headerText() const {
    return textField(*this, 41, 40);
}
void HeaderRecord::setHeaderText(const std::string& text) {
    setLeftField(*this, 41, 40, text);
}
std::string HeaderRecord::textAt123() const {
    return textField(*this, 123, 9);
}
void HeaderRecord::setTextAt123(const std::string& text) {
    setLeftField(*this, 123, 9, text);
}
std::string HeaderRecord::textAt132() const {
    return textField(*this, 132, 8);
}
void HeaderRecord::setTextAt132(const std::string& text) {
    setLeftField(*this, 132, 8, text);
}
std::string HeaderRecord::countryCode() const {
    return textField(*this, 140, 2);
}
void HeaderRecord::setCountryCode(const std::string& code) {
    setLeftField(*this, 140, 2, code);
}
std::string HeaderRecord::languageCode() const {
    return textField(*this, 142, 3);
}
void HeaderRecord::setLanguageCode(const std::string& code) {
    setLeftField(*this, 142, 2, code);
}

int HeaderRecord::digitAt38() const {
    return digitField(*this, 38, "12", 1, 0);
}
void HeaderRecord::setDigitAt38(int value) {
    setDigitField(*this, 38, value, kPlainDigits);
}
int HeaderRecord::digitAt40() const {
    return digitField(*this, 40, " 12", 0, 3);
}
void HeaderRecord::setDigitAt40(int value) {
    setDigitField(*this, 40, value, kBlankZeroDigits);
}
int HeaderRecord::digitAt92() const {
    return digitField(*this, 92, "1234", 1, 0);
}
void HeaderRecord::setDigitAt92(int value) {
    setDigitField(*this, 92, value, kBlankZeroDigits);
}

char HeaderRecord::codeAt39() const {
    return codeField(*this, 39);
}
bool HeaderRecord::setCodeAt39(char code) {
    return setCodeField(*this, 39, code, " 012");
}
char HeaderRecord::codeAt165() const {
    return codeField(*this, 165);
}
bool HeaderRecord::setCodeAt165(char code) {
    return setCodeField(*this, 165, code, " 0");
}
char HeaderRecord::codeAt166() const {
    return codeField(*this, 166);
}
bool HeaderRecord::setCodeAt166(char code) {
    return setCodeField(*this, 166, code, " 0");
}

}  // namespace rovezizi
