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

#include "engine/scene/LoadBudget.h"

namespace engine {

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

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = Make(Node::Kind::Scalar, mark);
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

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::Map, mark), anchor});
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

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

Node Node::Parse(const std::string& text, const std::string& file) {
    try {
        std::istringstream stream(text);
        NodeBuilder builder(file);
        YAML::Parser(stream).HandleNextDocument(builder);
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
    throw ContentError(fmt::format("{}: {}", Where(), what));
}

}  // namespace engine
