#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in content. Its text reads "file:line: what".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML document that knows where it was written. The `As` functions throw `ContentError`.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Throws `ContentError` for malformed text.
    static Node Parse(const std::string& text, const std::string& file);
    /// Throws `ContentError`, with the line, for text of `file` that is not UTF-8 or holds a NUL: what no file of text
    /// that content reads may hold, written in YAML or not.
    static void CheckText(std::string_view text, const std::string& file);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    long long AsInteger() const;
    /// Also ".inf" and "-.inf", never not-a-number.
    double AsNumber() const;
    /// The items of a list. Null reads as empty.
    const std::vector<Node>& AsList() const;
    /// The values of a map in the order written, each with its `Key`. Null reads as empty.
    const std::vector<Node>& AsMap() const;

    /// The value under a key of this map, or null.
    const Node* Find(std::string_view key) const;
    /// The key under which this value stands in its map.
    const std::string& Key() const { return _key; }

    /// Fails on the first key of this map that is not listed.
    void ExpectKeys(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Where() const;
    int Line() const { return _line; }
    [[noreturn]] void Fail(std::string_view what) const;

private:
    friend class NodeBuilder;

    Kind _kind = Kind::Null;
    int _line = 1;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
};

}  // namespace engine
