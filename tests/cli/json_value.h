// A strict JSON reader for checking what zarvo-cli prints: a document that
// is not exactly one valid JSON value throws.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zarvo::test {

class JsonValue {
public:
    using Object = std::map<std::string, JsonValue, std::less<>>;
    using Array = std::vector<JsonValue>;

    JsonValue() = default; // null
    explicit JsonValue(bool value) : value_(value) {}
    explicit JsonValue(double value) : value_(value) {}
    explicit JsonValue(std::string value) : value_(std::move(value)) {}
    explicit JsonValue(Array value) : value_(std::make_shared<Array>(std::move(value))) {}
    explicit JsonValue(Object value) : value_(std::make_shared<Object>(std::move(value))) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(value_); }
    bool boolean() const { return get<bool>(); }
    double number() const { return get<double>(); }
    const std::string& string() const { return get<std::string>(); }
    const Array& array() const { return *get<std::shared_ptr<Array>>(); }
    const Object& object() const { return *get<std::shared_ptr<Object>>(); }

    // A member of an object; throws when it is not there.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t index) const { return array().at(index); }
    bool has(std::string_view key) const { return object().count(key) != 0; }

private:
    template <class T> const T& get() const {
        if (const T* value = std::get_if<T>(&value_)) {
            return *value;
        }
        throw std::runtime_error("JSON value of another type");
    }

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        value_;
};

// Throws std::runtime_error with the offset of the first fault.
JsonValue parseJson(std::string_view text);

} // namespace zarvo::test
