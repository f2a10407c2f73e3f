#include "engine/content/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

namespace {

/// The byte at which `text` stops being UTF-8, or npos. Overlong forms, surrogates and code points past U+10FFFF count
/// as invalid, as a text shaper or a file name would take them.
std::size_t FirstInvalidUtf8(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = byte(at);
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xc2 && lead < 0xe0 ? 2
                           : lead >= 0xe0 && lead < 0xf0 ? 3
                           : lead >= 0xf0 && lead < 0xf5 ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size()) return at;
        for (int next = 1; next < length; ++next) {
            if ((byte(at + next) & 0xc0) != 0x80) return at;
        }
        const unsigned char second = length > 1 ? byte(at + 1) : 0;
        if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) || (lead == 0xf0 && second < 0x90) ||
            (lead == 0xf4 && second >= 0x90)) {
            return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

/// `text` with the escapes "\N" and "\_" (U+0085 and U+00A0) in UTF-8: the parser writes each as its code point's
/// single byte, which is not UTF-8. Every other escape it writes in UTF-8, and the file was UTF-8 before it was parsed,
/// so a lone 0x85 or 0xa0 where a text stops being UTF-8 can only be one of them.
std::string WithEscapesInUtf8(const std::string& text) {
    std::string encoded;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bad = FirstInvalidUtf8(std::string_view(text).substr(from));
        if (bad == std::string_view::npos) break;
        const char lone = text[from + bad];
        if (lone != '\x85' && lone != '\xa0') break;
        encoded.append(text, from, bad).append({'\xc2', lone});
        from += bad + 1;
    }
    return from == 0 ? text : encoded.append(text, from);
}

}  // namespace

/// Builds nodes straight from the parser's events, which is several times faster than going through its tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& file) : _file(std::make_shared<const std::string>(file)) {
        Root._file = _file;
    }

    Node Root;

private:
    struct Open {
        Node Container;
        YAML::anchor_t Anchor;
        std::optional<Node> Key;
        /// Of a map, so that a key given twice is found without a search through all before it.
        std::unordered_set<std::string> Keys;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& parsed) override {
        Node node = Make(Node::Kind::Scalar, mark);
        const std::string text = WithEscapesInUtf8(parsed);
        RefuseTag(tag, node);
        if (text.find('\0') != std::string::npos) node.Fail("a text holds a NUL character");
        if (const std::size_t bad = FirstInvalidUtf8(text); bad != std::string::npos)
            node.Fail(fmt::format("a text is not valid UTF-8 at its byte {}", bad + 1));
        if (text.size() > LoadBudget::LongestText)
            node.Fail(fmt::format("a text of {} characters is longer than the {} allowed", text.size(),
                                  LoadBudget::LongestText));
        CountText(text.size(), node);
        node._text = text;
        Add(std::move(node), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const Node here = Make(Node::Kind::Null, mark);
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) here.Fail("an alias refers to the value it is part of");
        CountCopy(found->second, _open.size(), here);
        Add(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::List, mark), anchor});
        RefuseTag(tag, _open.back().Container);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::Map, mark), anchor});
        RefuseTag(tag, _open.back().Container);
    }

    /// Content says what a value is by where it stands, so a tag would be dropped in silence or read as something
    /// else (`!!binary` as its letters). The parser marks a plain value "?" and a quoted one "!".
    static void RefuseTag(const std::string& tag, const Node& where) {
        if (!tag.empty() && tag != "?" && tag != "!") where.Fail(fmt::format("a tag ('{}') has no meaning here", tag));
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node Make(Node::Kind kind, const YAML::Mark& mark) {
        Node node;
        node._kind = kind;
        node._line = mark.line + 1;
        node._file = _file;
        CountCopy(node, _open.size(), node);
        return node;
    }

    void CountCopy(const Node& node, std::size_t depth, const Node& where) {
        if (++_count > LoadBudget::MostValues || depth > LoadBudget::DeepestNesting)
            where.Fail("the document is too large or too deep");
        CountText(node._text.size(), where);
        for (const Node& child : node._children) CountCopy(child, depth + 1, where);
    }

    void CountText(std::size_t bytes, const Node& where) {
        if ((_textBytes += bytes) > LoadBudget::MostTextBytes) where.Fail("the document is too large or too deep");
    }

    void Close() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.Container), closed.Anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            Root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        if (parent.Container.IsMap()) {
            if (!parent.Key) {
                if (!parent.Keys.insert(node.AsText()).second)
                    node.Fail(fmt::format("'{}' is given twice", node._text));
                parent.Key = std::move(node);
                return;
            }
            // A value is reported at its key: an empty one has no line, and a block begins on the next.
            node._key = std::move(parent.Key->_text);
            node._line = parent.Key->_line;
            parent.Key.reset();
        }
        parent.Container._children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchors;
    std::size_t _count = 0;
    std::size_t _textBytes = 0;
};

namespace {

/// Counts the lines before a byte of the text, from 1.
int LineAt(std::string_view text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

/// Hears only where a further document begins.
class DocumentStart final : public YAML::EventHandler {
public:
    std::optional<YAML::Mark> Mark;

private:
    void OnDocumentStart(const YAML::Mark& mark) override { Mark = mark; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Note(mark); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { Note(mark); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string&) override {
        Note(mark);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Note(mark);
    }
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Note(mark);
    }
    void OnMapEnd() override {}
    void Note(const YAML::Mark& mark) {
        if (!Mark) Mark = mark;
    }
};

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

void Node::CheckText(std::string_view text, const std::string& file) {
    if (const std::size_t bad = FirstInvalidUtf8(text); bad != std::string::npos)
        throw ContentError(fmt::format("{}:{}: the file is not valid UTF-8", file, LineAt(text, bad)));
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        throw ContentError(fmt::format("{}:{}: the file holds a NUL character", file, LineAt(text, nul)));
}

Node Node::Parse(const std::string& text, const std::string& file) {
    // The parser would put a stand-in for bytes that are not UTF-8, and a NUL byte ends what some readers see.
    CheckText(text, file);
    try {
        std::istringstream stream(text);
        NodeBuilder builder(file);
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // A second document would be dropped unread.
        DocumentStart next;
        if (parser.HandleNextDocument(next)) {
            const int line = next.Mark && next.Mark->line >= 0 ? next.Mark->line + 1 : LineAt(text, text.size());
            throw ContentError(fmt::format("{}:{}: a file holds one document, and a second begins here", file, line));
        }
        return std::move(builder.Root);
    } catch (const YAML::Exception& exception) {
        throw ContentError(fmt::format("{}:{}: {}", file, std::max(exception.mark.line + 1, 1), exception.msg));
    }
}

const std::string& Node::AsText() const {
    if (IsList() || IsMap()) Fail(fmt::format("expected one value, not a {}", IsList() ? "list" : "map"));
    return _text;
}

bool Node::AsBool() const {
    if (AsText() != "true" && _text != "false") Fail(fmt::format("expected true or false, not '{}'", _text));
    return _text == "true";
}

long long Node::AsInteger() const {
    const std::optional<long long> value = ParseWhole<long long>(AsText());
    if (!value) Fail(fmt::format("expected a whole number, not '{}'", _text));
    return *value;
}

double Node::AsNumber() const {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (AsText() == ".inf") return Infinity;
    if (_text == "-.inf") return -Infinity;
    const std::optional<double> value = ParseWhole<double>(_text);
    if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) {
        Fail(fmt::format("expected a number, not '{}'", _text));
    }
    return *value;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _children;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _children;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(AsMap(), key, &Node::_key);
    return found == _children.end() ? nullptr : &*found;
}

void Node::ExpectKeys(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(keys, entry._key) != keys.end()) continue;
        entry.Fail(fmt::format("unknown key '{}' (expected {})", entry._key, fmt::join(keys, ", ")));
    }
}

std::string Node::Where() const {
    return fmt::format("{}:{}", _file ? *_file : "", _line);
}

void Node::Fail(std::string_view what) const {
    throw ContentError(Log::At(Where(), what));
}

}  // namespace engine
