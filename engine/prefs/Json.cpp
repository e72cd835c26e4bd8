/*
 * Wraps nlohmann's parser and accessors so that text or members of the wrong shape come back as a
 * failed result, not as an exception or a silently changed number. TryParse screens the raw text
 * before parsing it. The typed readers go through Find, check the stored type and, for numbers,
 * the range, and write the caller's variable last.
 */
#include "engine/prefs/Json.h"

#include <cmath>
#include <limits>

namespace engine::Json {

namespace {

// Bracket depth of a JSON text, outside strings; stops counting past the limit.
bool WithinDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash never ends the string: in "a\"[" the inner quote is
            // skipped and the bracket stays text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 256, the 256th open bracket passes and the 257th is refused.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            // Surplus closers can take this below zero. That hides no deep nesting, since the
            // parser fails at the first closer that has no opener.
            --depth;
        }
    }
    return true;
}

}  // namespace

std::string Dump(const Value& j) {
    return j.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::optional<Value> TryParse(std::string_view text) {
    // The reader stops at a NUL as if the text ended there; whatever follows would be lost
    // unseen, so a NUL anywhere makes the text unreadable.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    if (!WithinDepth(text)) return std::nullopt;
    try {
        // The last two arguments mean no callback and no exceptions: a syntax error gives a
        // discarded value, tested next.
        Value j = Value::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    } catch (...) {
        // parse() without exceptions still reports allocation failures by throwing.
        return std::nullopt;
    }
}

const Value* Find(const Value& j, std::string_view name) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    // The pointer leads into j, so it is good only while j lives and is not modified.
    return it == j.end() ? nullptr : &*it;
}

bool ReadInt64(const Value& j, std::string_view name, long long& out) {
    const Value* m = Find(j, name);
    if (!m) return false;
    // is_number_integer() is true for unsigned values as well, hence the second test. The parser
    // stores 5 as unsigned and -5 as signed, so parsed text reaches both branches; 5.0 is a float
    // and reaches neither.
    if (m->is_number_integer() && !m->is_number_unsigned()) {
        out = m->get<long long>();
        return true;
    }
    if (m->is_number_unsigned()) {
        const auto u = m->get<unsigned long long>();
        // 9223372036854775808, one past the largest long long, is refused here; the cast would not
        // preserve it.
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return false;
        out = static_cast<long long>(u);
        return true;
    }
    return false;
}

bool ReadInt(const Value& j, std::string_view name, int& out) {
    long long v = 0;
    if (!ReadInt64(j, name, v)) return false;
    // Out of range is a failure, not a wrap: 2147483648 leaves out as it was.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadBool(const Value& j, std::string_view name, bool& out) {
    const Value* m = Find(j, name);
    if (!m || !m->is_boolean()) return false;
    out = m->get<bool>();
    return true;
}

bool ReadFloat(const Value& j, std::string_view name, float& out) {
    const Value* m = Find(j, name);
    if (!m || !m->is_number()) return false;
    const double d = m->get<double>();
    // Tested while still a double, because converting a value such as 1e39 to float is undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadString(const Value& j, std::string_view name, std::string& out) {
    const Value* m = Find(j, name);
    if (!m || !m->is_string()) return false;
    out = m->get<std::string>();
    return true;
}

bool ReadArray(const Value& j, std::string_view name,
               const std::function<void(const Value&)>& each) {
    const Value* m = Find(j, name);
    if (!m || !m->is_array()) return false;
    // An empty array calls nothing and still returns true, which tells it from a missing one.
    for (const Value& e : *m) each(e);
    return true;
}

}  // namespace engine::Json
