#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Turns the YAML of a template or a scene into objects that lie outside the scene. It first makes every object and
/// component, and only then reads fields, so that a reference can name anything in the file.
class TemplateBuilder {
public:
    explicit TemplateBuilder(ContentFile& file) : _file(file) {}

    void BuildTemplate(const Node& root);
    /// The scene's objects become the children of one holder.
    void BuildScene(const Node& objects);

private:
    /// A value that waits for the second pass.
    struct Assignment {
        Ref<Component> Target;
        Ref<SceneObject> Origin;  ///< where its references are looked up from
        const Node* Value;
        std::string Field;  ///< empty when the value is the component's map of fields
    };

    SceneObject& MakeObject(const Node& node, Transform* parent);
    const ContentFile& OpenTemplate(const Node& path);
    void CheckPicksAgain(const ContentFile& base, const Remap& remap, const Node& where);

    void Shape(SceneObject& object, const Node& node, const ContentFile* base);
    void ApplyKey(SceneObject& object, const Node& entry, const ContentFile* base,
                  std::vector<Ref<Component>>& inherited);
    bool ApplyProperty(SceneObject& object, const Node& entry);
    void AddListedComponent(SceneObject& object, const Node& item, std::vector<Ref<Component>>& inherited);
    void AddComponent(SceneObject& object, const TypeInfo& type, const Node* fields,
                      std::vector<Ref<Component>>& inherited);
    void Remove(SceneObject& object, const Node& item);
    void AssignParameter(SceneObject& object, const Node& value, const ContentFile* base);
    void DeclareParameter(SceneObject& root, const Node& entry);

    static Assignment FieldNamed(SceneObject& object, std::string_view field, const Node& value);
    void ReadAssignments();

    ContentFile& _file;
    std::vector<Assignment> _assignments;
};

}  // namespace engine
