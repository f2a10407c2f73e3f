/*
 * Builds the objects of one content file in two passes. The first makes or copies each object and
 * applies its keys, going down into children and overrides, while component fields are only
 * queued. The second, ReadAssignments, reads the queue in order and then validates the components.
 * Entries run inside `_file.Attempt`, so one faulty entry does not keep the others from being
 * tried. The queue points at nodes, so the node tree must outlive the build.
 */
#include "engine/content/TemplateBuilder.h"

#include <algorithm>
#include <set>

#include "engine/content/ContentStore.h"
#include "engine/content/ObjectPath.h"
#include "engine/core/Service.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// 'cars/van.yaml' gives a start of 5 and a length of 8 - 5 = 3, so 'van'. Without a slash, npos +
// 1 wraps round to 0 and the name is taken from its beginning.
std::string StemOf(const std::string& file) {
    const std::size_t start = file.rfind('/') + 1;
    return file.substr(start, file.rfind('.') - start);
}

SceneObject& ObjectBelow(SceneObject& object, const ObjectPath& path, const Node& where) {
    SceneObject* found = path.FindBelow(object);
    if (!found) where.Fail(fmt::format("there is no '{}' in '{}'", path.Names, object.Name()));
    return *found;
}

Component& ComponentOf(SceneObject& object, std::string_view selector, const Node& where) {
    Component* found = SelectComponent(object, selector);
    if (!found) where.Fail(fmt::format("'{}' has no {}", object.Name(), selector));
    return *found;
}

/// What must be known before the other keys can be applied comes first; single fields win over whole maps.
int Precedence(const Node* entry) {
    const std::string& key = entry->Key();
    // `set`, `components`, `name` rank 3, 2, 0 and so run in reverse. Fields from `with` and `set`
    // are queued after those of the object's own `components`, and the later read overwrites the
    // earlier.
    return key == "name" ? 0 : key == "remove" ? 1 : key == "with" || key == "set" ? 3 : 2;
}

}  // namespace

void TemplateBuilder::BuildTemplate(const Node& root) {
    // A null parent marks the root of the file: MakeObject then records it in `_file.Root` and
    // takes over the parameters of its template.
    SceneObject& object = MakeObject(root, nullptr);
    if (const Node* parameters = root.Find("parameters")) {
        // Parameters come after the whole tree is made, because each path in them is looked up
        // among the finished objects.
        for (const Node& entry : parameters->AsMap()) _file.Attempt([&] { DeclareParameter(object, entry); });
    }
    ReadAssignments();
}

void TemplateBuilder::BuildScene(const Node& objects) {
    // The items get a parent, so MakeObject leaves `_file.Root` alone; it has to be set here.
    SceneObject& holder = Service<World>().NewObject({}, nullptr);
    _file.Root = &holder;
    for (const Node& item : objects.AsList()) _file.Attempt([&] { MakeObject(item, &holder.GetTransform()); });
    ReadAssignments();
}

SceneObject& TemplateBuilder::MakeObject(const Node& node, Transform* parent) {
    World& world = Service<World>();
    const Node* path = node.Find("template");
    const ContentFile* base = path ? &OpenTemplate(*path) : nullptr;

    // Templates that each hold two copies of the next would fill the memory long before the last one was made, and so
    // would many files that each hold one large copy.
    const std::size_t made = base ? base->Objects.Count() : 1;
    const Node& where = path ? *path : node;
    // With a limit of 1000, 800 objects counted and a template of 300, 300 > 200 refuses it. Both
    // limits are tested before anything is copied, so a refused template makes no objects.
    if (made > LoadBudget::MostObjects - _file.Objects.Count()) {
        where.Fail(fmt::format("this would make {} objects in all; a file can make at most {}",
                               _file.Objects.Count() + made, LoadBudget::MostObjects));
    }
    if (!_file.Objects.TryAdd(made)) {
        where.Fail(
            fmt::format("this would bring the objects that the loaded templates hold to {}; together they can "
                        "hold at most {}",
                        LoadBudget::TemplateObjects.Held() + made, LoadBudget::MostTemplateObjects));
    }

    Remap remap;
    // Copy fills `remap`, which leads from each object of the template to its copy;
    // CheckPicksAgain needs it below.
    SceneObject& object = base ? world.Copy(*base->Root.As<SceneObject>(), parent, remap)
                               : world.NewObject(parent ? "Object" : StemOf(_file.Path), parent);
    if (!parent) {
        // The root must be known before Shape runs, since ApplyKey accepts a `parameters` key on
        // that object alone. A child's template keeps its parameters to itself: they are reached
        // through the `with` beside it.
        _file.Root = &object;
        if (base) _file.Parameters = base->Parameters;
    }
    if (base) CheckPicksAgain(*base, remap, where);
    Shape(object, node, base);
    return object;
}

void TemplateBuilder::CheckPicksAgain(const ContentFile& base, const Remap& remap, const Node& where) {
    // This file may change what a call's target holds, by an override or a parameter: the call is checked against it
    // as it stands here once the file is whole, and refused at the line that copies the template.
    for (const ContentFile::PickingCall& call : base.PickingCalls) {
        if (!call.Target) continue;
        const Ref<Object> target = remap(call.Target.Get());
        // Recorded for this file too, so that a file which copies this one checks the call again
        // in its turn.
        _file.PickingCalls.push_back({target, call.Fault, call.Where});
        Reader(_file, nullptr)
            .CheckWhenWhole(
                [target, fault = call.Fault, at = call.Where] {
                    // The check runs later, and an override may have removed the target by then; a
                    // target that is gone gives no fault.
                    const std::string found = target ? fault(*target) : "";
                    return found.empty() ? found : fmt::format("{} ({})", found, at);
                },
                where);
    }
}

const ContentFile& TemplateBuilder::OpenTemplate(const Node& path) {
    ContentStore& store = Service<ContentStore>();
    const std::string& text = path.AsText();
    // A file that is still loading can be met here only through a circle: A copies B, and B names
    // A while A is unfinished.
    if (const ContentFile* open = store.FindLoaded(text); open && open->Loading) {
        path.Fail(fmt::format("the template '{}' includes itself", text));
    }
    ContentFile* file = nullptr;
    try {
        // An asset that is no scene object leaves `file` null and is refused below. A failure to
        // load is raised again on `path`, so that it is reported at the line that names the
        // template.
        if (dynamic_cast<SceneObject*>(&store.Keep(text))) file = &store.Open(text);
    } catch (const std::runtime_error& error) {
        path.Fail(error.what());
    }
    if (!file) path.Fail(fmt::format("'{}' is not a template", text));
    if (file->Path.starts_with("scenes/")) path.Fail(fmt::format("'{}' is a scene, not a template", text));
    return *file;
}

void TemplateBuilder::Shape(SceneObject& object, const Node& node, const ContentFile* base) {
    std::vector<Ref<Component>> inherited;
    // Taken before any key is applied, so the list holds what the object came with and not what
    // this node adds.
    for (const auto& component : object.Components()) inherited.emplace_back(component.get());

    std::vector<const Node*> entries;
    for (const Node& entry : node.AsMap()) entries.push_back(&entry);
    // The sort is stable: keys of equal rank keep the order in which they were written.
    std::ranges::stable_sort(entries, {}, Precedence);
    for (const Node* entry : entries) _file.Attempt([&] { ApplyKey(object, *entry, base, inherited); });
}

void TemplateBuilder::ApplyKey(SceneObject& object, const Node& entry, const ContentFile* base,
                               std::vector<Ref<Component>>& inherited) {
    const std::string& key = entry.Key();
    const auto forEach = [this](const std::vector<Node>& items, const auto& apply) {
        for (const Node& item : items) _file.Attempt([&] { apply(item); });
    };

    if (key == "components") {
        forEach(entry.AsList(), [&](const Node& item) { AddListedComponent(object, item, inherited); });
    } else if (key == "children") {
        forEach(entry.AsList(), [&](const Node& item) { MakeObject(item, &object.GetTransform()); });
    } else if (key == "overrides") {
        // An override is shaped like a node of its own, with a fresh list of inherited components.
        // It gets no base, so `template` and `with` are refused inside it.
        forEach(entry.AsMap(),
                [&](const Node& item) { Shape(ObjectBelow(object, ObjectPath(item.Key()), item), item, nullptr); });
    } else if (key == "remove") {
        forEach(entry.AsList(), [&](const Node& item) { Remove(object, item); });
    } else if (key == "set") {
        forEach(entry.AsMap(), [&](const Node& item) { _assignments.push_back(FieldNamed(object, item.Key(), item)); });
    } else if (key == "with") {
        forEach(entry.AsMap(), [&](const Node& item) { AssignParameter(object, item, base); });
    } else if (const TypeInfo* type = TypeInfo::FindByObjectKey(key)) {
        AddComponent(object, *type, &entry, inherited);
    } else {
        // MakeObject has already used `template`, and BuildTemplate reads `parameters` after the
        // tree is made. On a child, `parameters` falls through and is refused as an unknown key.
        const bool handledElsewhere = (key == "template" && base) || (key == "parameters" && _file.Root == &object);
        if (!handledElsewhere && !ApplyProperty(object, entry))
            entry.Fail(fmt::format("an object has no key '{}' here", key));
    }
}

bool TemplateBuilder::ApplyProperty(SceneObject& object, const Node& entry) {
    // A rotation is read from angles, and any angle gives a rotation.
    const auto read = [&]<class Value>(Value value, const ValueRange& range = ranges::Default) {
        Reader reader(_file, &object);
        Codec<Value>::Read(value, entry, reader);
        if (!value.IsFinite()) entry.Fail("a pose must be finite");
        if constexpr (detail::Ranged<Value>) {
            if (const std::optional<double> outside = FindOutside(value, range)) {
                entry.Fail(fmt::format("{}: {}", entry.Key(), DescribeOutside(*outside, range)));
            }
        }
        return value;
    };
    const std::string& key = entry.Key();
    if (key == "name") {
        object.SetName(entry.AsText());
    } else if (key == "tag") {
        object.SetTag(entry.AsText());
    } else if (key == "layer") {
        object.SetLayer(Layers::Read(entry));
    } else if (key == "active") {
        object.SetActive(entry.AsBool());
    } else if (key == "position") {
        object.GetTransform().SetLocalPosition(read(Vector3(), ranges::Positions));
    } else if (key == "rotation") {
        object.GetTransform().SetLocalRotation(read(Quaternion()));
    } else if (key == "scale") {
        object.GetTransform().SetLocalScale(read(Vector3(), ranges::Scales));
    } else {
        return false;
    }
    return true;
}

void TemplateBuilder::AddListedComponent(SceneObject& object, const Node& item,
                                         std::vector<Ref<Component>>& inherited) {
    if (item.IsMap() && item.AsMap().size() != 1) item.Fail("expected one 'Class: {fields}'; check the indentation");
    const Node* fields = item.IsMap() ? &item.AsMap().front() : nullptr;
    std::string_view name = fields ? fields->Key() : item.AsText();
    // '+Wheel' adds a second Wheel beside an inherited one: it is given an empty list to search,
    // so AddComponent finds nothing to change and makes a new component. Plain 'Wheel' changes the
    // inherited one.
    const bool another = name.starts_with('+');
    if (another) name.remove_prefix(1);

    const TypeInfo* type = TypeInfo::Find(name);
    if (!type) item.Fail(fmt::format("unknown type '{}'", name));
    if (!type->Is(typeid(Component)) || type->Is(typeid(Transform)) || !type->CanCreate()) {
        item.Fail(fmt::format("{} is not a component that can be added", name));
    }
    std::vector<Ref<Component>> none;
    AddComponent(object, *type, fields, another ? none : inherited);
}

void TemplateBuilder::AddComponent(SceneObject& object, const TypeInfo& type, const Node* fields,
                                   std::vector<Ref<Component>>& inherited) {
    // Each inherited component is changed once, so a second mention of a class reaches the second one.
    const auto changed = std::ranges::find_if(
        inherited, [&type](const Ref<Component>& component) { return component && component->GetType().Is(type); });
    const Ref<Component> component =
        changed != inherited.end() ? std::exchange(*changed, nullptr) : &Service<World>().NewComponent(object, type);
    if (fields) {
        component->_declaredAt = std::make_shared<const std::string>(fields->Where());
        // The empty field name tells ReadAssignments that the node is the whole map of fields. A
        // class written without fields queues nothing.
        _assignments.push_back({component, &object, fields, {}});
    }
}

void TemplateBuilder::Remove(SceneObject& object, const Node& item) {
    const ObjectPath path(item.AsText());
    SceneObject& named = ObjectBelow(object, path, item);
    SceneMember& removed =
        path.Selector.empty() ? static_cast<SceneMember&>(named) : ComponentOf(named, path.Selector, item);
    // Refuses the object being shaped, the transform of the named object, and whatever lies
    // outside the shaped object.
    if (&removed == &object || &removed == &named.GetTransform() ||
        !named.GetTransform().IsWithin(object.GetTransform())) {
        item.Fail(fmt::format("'{}' cannot be removed here", item.AsText()));
    }
    Service<World>().Discard(removed);
}

void TemplateBuilder::AssignParameter(SceneObject& object, const Node& value, const ContentFile* base) {
    if (!base) value.Fail("'with' needs a 'template' beside it");
    const auto parameter = base->Parameters.find(value.Key());
    if (parameter == base->Parameters.end())
        value.Fail(fmt::format("'{}' has no parameter '{}'", base->Path, value.Key()));
    // Each field is queued with the same value node, and ReadAssignments relies on that shared
    // address to refuse a bad value once.
    for (const std::string& field : parameter->second) _assignments.push_back(FieldNamed(object, field, value));
}

void TemplateBuilder::DeclareParameter(SceneObject& root, const Node& entry) {
    std::vector<std::string> fields;
    for (const Node& item : entry.IsList() ? std::span(entry.AsList()) : std::span(&entry, 1)) {
        // Called only for its failure when the path leads to no object or component. The field's
        // own name is not looked up until a value is read into it.
        FieldNamed(root, item.AsText(), item);
        fields.push_back(item.AsText());
    }
    // Replaces a parameter of the same name that the root took over from its template.
    _file.Parameters[entry.Key()] = std::move(fields);
}

TemplateBuilder::Assignment TemplateBuilder::FieldNamed(SceneObject& object, std::string_view field,
                                                        const Node& value) {
    const ObjectPath path(field);
    const std::size_t dot = path.Selector.rfind('.');
    // 'Hinge.Limit' splits at 5 into the component 'Hinge' and the field 'Limit'. 'Hinge.' is
    // refused, as 5 + 1 is its whole length.
    if (dot == std::string_view::npos || dot + 1 == path.Selector.size()) {
        value.Fail(fmt::format("expected object:Class.Field, not '{}'", field));
    }
    Component& component = ComponentOf(ObjectBelow(object, path, value), path.Selector.substr(0, dot), value);
    // The origin is the object at which the path was written, not the one it leads to, so
    // references in the value are looked up from there.
    return {&component, &object, &value, std::string(path.Selector.substr(dot + 1))};
}

void TemplateBuilder::ReadAssignments() {
    // A later key may have removed an object or component whose fields were already queued. What
    // follows dereferences both without asking again.
    std::erase_if(_assignments, [](const Assignment& assignment) { return !assignment.Target || !assignment.Origin; });
    // A parameter that stands for several fields, as the four wheels of a car, is refused once, not once for each.
    std::set<const Node*> refused;
    for (const auto& [target, origin, value, field] : _assignments) {
        if (refused.contains(value)) continue;
        bool read = false;
        _file.Attempt([&] {
            Reader reader(_file, origin.Get());
            // Field offsets count from the start of the complete object, which a cast to void*
            // gives whatever the component's class; a Component pointer need not point there.
            void* instance = dynamic_cast<void*>(target.Get());
            if (field.empty()) {
                reader.ReadFields(target->GetType(), instance, *value);
            } else {
                reader.ReadField(target->GetType(), instance, field, *value);
            }
            read = true;
        });
        if (!read) refused.insert(value);
    }
    // Validation judges components as a whole, so it waits for a file whose fields were all read;
    // half-filled ones would only add faults that follow from the first.
    if (_file.Faulty) return;

    std::set<int> validated;
    for (const Assignment& assignment : _assignments) {
        // A component with several queued values is checked once, and its fault is reported at the
        // first of them.
        if (!validated.insert(assignment.Target->InstanceId()).second) continue;
        const std::string fault = assignment.Target->GetType().FaultOf(*assignment.Target);
        if (!fault.empty()) _file.Attempt([&] { assignment.Value->Fail(fault); });
        if (!fault.empty()) refused.insert(assignment.Value);
    }
    // A field of one component can matter to another beside it, as a wheel's scale to the wheel that it shows.
    for (const Assignment& assignment : _assignments) {
        for (const auto& beside : assignment.Target->GetSceneObject().Components()) {
            // Components with values of their own were checked above, so their faults stand at
            // their own lines. The refused test comes first: a neighbour skipped because of it is
            // not marked as validated, and another assignment can still check it.
            if (refused.contains(assignment.Value) || !validated.insert(beside->InstanceId()).second) continue;
            const std::string fault = beside->GetType().FaultOf(*beside);
            if (!fault.empty()) _file.Attempt([&] { assignment.Value->Fail(fault); });
            if (!fault.empty()) refused.insert(assignment.Value);
        }
    }
}

}  // namespace engine
