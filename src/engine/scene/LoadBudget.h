#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/scene/Tally.h"

namespace engine {

class Asset;
class AssetReference;
class Component;
class SceneObject;

/// What content may make. It lies far above what the game's own content needs, so that a mistaken or hostile file is
/// refused with an error instead of taking all the memory or time there is. docs/content.md gives the same table.
struct LoadBudget {
    // A document.
    /// Values of one document once its aliases are copied, and how deep they nest: aliases can make a small file stand
    /// for a huge or deep tree.
    static constexpr std::size_t MostValues = 500'000;
    static constexpr std::size_t DeepestNesting = 100;
    /// Characters of one text. The longest of the game's own files is a couple of hundred; a label far longer takes
    /// seconds to lay out, and copies of a long one by alias could fill the memory.
    static constexpr std::size_t LongestText = 10'000;
    /// Of all the texts of one document, aliases copied.
    static constexpr std::size_t MostTextBytes = 64 << 20;

    // Objects.
    /// Objects that one file may make, and that the world may hold at once: what a component makes from a template a
    /// counted number of times is charged against it before the first copy is made. The largest scene makes about
    /// 520, and a race holds about 1,100 objects.
    static constexpr std::size_t MostObjects = 20'000;
    /// Objects that all the loaded templates and scenes hold together, each file counted as it makes them. Each file
    /// is held to `MostObjects` of its own, but files that each hold a large copy could together fill the memory, at
    /// about 600 bytes an object. Everything the game ships, loaded at once, holds about 15,000, and the endless road
    /// about 5,400.
    static constexpr std::size_t MostTemplateObjects = 200'000;
    /// Projectiles that one weapon keeps ready: far more than a scene shows in flight, and few enough to load in a
    /// moment.
    static constexpr int MostProjectiles = 1'000;
    /// Pairs of colliders near enough to touch that physics keeps at once, which bounds its contacts, the rows of its
    /// solver and the contact and trigger calls of a step. Each of the most objects the world may hold can lie on the
    /// ground and lean on one other; bodies heaped on one spot would make a pair of each two of them. A pair with all
    /// it costs in a step takes about 3 KB.
    static constexpr std::size_t MostPairs = 2 * MostObjects;
    /// Parts that a road laid piece by piece holds at once. Ten reach well beyond the fog; each is a road with its own
    /// landscape.
    static constexpr int MostRoadParts = 50;
    /// Tyre marks that one vehicle leaves in the world at once, each a strip of its own: a mark lasts as long as its
    /// content says, so past these the oldest gives way to the next. A skid a second at the shipped fade of 8 s keeps
    /// about eight for each wheel that skids.
    static constexpr int MostTyreMarks = 64;
    /// Points that one trail keeps: the oldest gives way past these, whatever its fade and spacing ask. A trail of the
    /// shipped tyre mark, 8 s at 0.6 m apart, keeps a few hundred at speed.
    static constexpr int MostTrailPoints = 2'000;
    /// Copies of one template that feedback keeps in the world at once, each for as long as its content says: past
    /// these the oldest gives way to the next. A blast of the shipped grenade lasts three seconds.
    static constexpr int MostFeedbackCopies = 32;

    // Roads and what stands beside them.
    static constexpr float LongestRoad = 20'000;  ///< m
    /// Supports under one road. A road of the greatest length with the usual spacing has about 770.
    static constexpr int MostSupports = 5'000;
    /// Fixtures of one kind along a road: a road of the greatest length has room for 5,000 at the least spacing.
    static constexpr int MostFixtures = 10'000;
    static constexpr float ClosestCopiesAlongRoad = 0.5f;  ///< m between the copies of one `along_road`
    /// Tries over all the scatter rules of a landscape, which are a list of any length. Cacti, the densest at 34 a
    /// hectare, try about 55,000 on the 1,600 ha beside a road of the greatest length; the game's landscapes try fewer
    /// than 5,000 in all.
    static constexpr std::size_t MostScatterTries = 500'000;
    /// Triangles of one backdrop. The city, the busiest, takes at most 28,000.
    static constexpr int MostBackdropTriangles = 250'000;

    // Art.
    static constexpr int LargestPictureSide = 8'192;  ///< pixels
    /// Samples a second of a sound, twice what studios record at.
    static constexpr std::uint32_t HighestSampleRate = 384'000;

    // Settings, which the data folder may give as well as the content.
    /// How deep the names of settings.yaml nest; they are seldom more than two deep.
    static constexpr int DeepestSettings = 8;
    /// Time servers that the daily reward asks in turn, each for up to a second, while the menu waits for the date;
    /// of a longer list, as many are drawn at random.
    static constexpr std::size_t MostTimeServers = 9;

    // What the objects of the world make, all together. Each object is held to its own limits above, but a world of
    // many such objects is held to these as well, charged as each thing is made and given back as it goes. What is
    // made as content loads is refused with the line of the component that asked for it; a particle is made during
    // play, so one that finds no room is left out and play goes on. A world with any one of them full takes well
    // under 2 GB: 1.5 GB at most, with the meshes full.
    /// Particles that one system keeps alive at once.
    static constexpr int MostParticlesOfOneSystem = 100'000;
    /// Particles alive in all the systems at once: twice what one system may hold. A race holds at most about 550.
    static constexpr std::size_t MostParticles = 2 * MostParticlesOfOneSystem;
    /// Vertices and triangles of all the meshes, generated or read: roads, land, backdrops, and the models and copies
    /// of them that vehicles use. The endless road and a race hold about 820,000 vertices and 430,000 triangles.
    static constexpr std::size_t MostMeshVertices = 5'000'000;
    static constexpr std::size_t MostMeshTriangles = 5'000'000;
    /// Copies of meshes that batches draw without an object each: what is scattered over the land, the fixtures along
    /// the roads, and a batch's own meshes. A race holds about 4,200.
    static constexpr std::size_t MostPlacedCopies = 1'000'000;
    /// Characters of all the texts in the world, which bound the glyphs that laying them out places. The menu holds
    /// about 500.
    static constexpr std::size_t MostTextInWorld = 1'000'000;
    /// Metres of all the roads, each a line of points a metre apart or less. The endless road holds about 2,700.
    static constexpr std::size_t MostRoadInWorld = 1'000'000;
    /// Voices that the audio sources play at once, clips and one-shots, as a mixer has: a sound played each frame
    /// would otherwise add a voice, and an object to play it, for as long as its clip lasts.
    static constexpr std::size_t MostVoices = 256;

    static inline Tally TemplateObjects{"objects of loaded templates", MostTemplateObjects};
    static inline Tally Particles{"particles", MostParticles};
    static inline Tally MeshVertices{"vertices of meshes", MostMeshVertices};
    static inline Tally MeshTriangles{"triangles of meshes", MostMeshTriangles};
    static inline Tally PlacedCopies{"copies of meshes placed in batches", MostPlacedCopies};
    static inline Tally TextInWorld{"characters of texts", MostTextInWorld};
    static inline Tally RoadInWorld{"metres of road", MostRoadInWorld};
    static inline Tally Voices{"voices of sound", MostVoices};

    /// An object with all that lies below it.
    static std::size_t ObjectsIn(const SceneObject& object);
    /// What the scenes hold now, inactive and resting objects included; templates lie outside them.
    static std::size_t ObjectsInWorld();

    /// Refuses, before any more is made, `copies` copies of `original` that would take the world past `MostObjects`,
    /// of which the world may hold `made` already. The refusal names `maker`'s file and line and its field `count`
    /// that asked for them.
    static void Charge(const SceneObject& original, std::size_t copies, const Component& maker, std::string_view count,
                       std::size_t made = 0);
    /// What refuses `copies` copies of `original` beside `held` objects, as "count: ..."; empty when they fit. A
    /// component whose count and template are known as its file loads also gives it from `Validate`, with no objects
    /// held, so that the check of the content names the line before anything is played.
    static std::string FaultOf(const SceneObject& original, std::size_t copies, std::string_view count,
                               std::size_t held = 0);
    /// The template that a reference which loads it only where it is used names, read now, so that a component whose
    /// count is known as its file loads can give its fault from `Validate`. None while it is still loading further up,
    /// as through a cycle of references, and none for one with faults: the copies of those are charged as they are
    /// made.
    static const SceneObject* TemplateNamedBy(const AssetReference& reference);
    /// The same for a count that content gave at `where`, "file:line", as the field `count`, "Class.field".
    static void Charge(const SceneObject& original, std::size_t copies, std::string_view where, std::string_view count,
                       std::size_t made = 0);
    /// Refuses, before any is made, `objects` objects that `maker` makes by code as its field `count` asks, of which
    /// the world may hold `made` already.
    static void Charge(std::size_t objects, const Component& maker, std::string_view count, std::size_t made = 0);
    /// The same for one copy that nothing counted, such as an effect made at each event. It is refused with the line
    /// of the innermost `Asker` that has one.
    static void Charge(const SceneObject& original);

    /// Names, while it lives, what asks this thread for copies one at a time: a component whose hook runs, or the
    /// field whose template it copies. Copies are often asked for through code that knows nothing of content, as an
    /// effect that a weapon plays, so the refusal of one names the line of the content that asked for it.
    class Asker {
    public:
        explicit Asker(const Component& maker, std::string_view field = {}) : _maker(&maker), _field(field) {}
        /// A definition's field, as a style's template for what it generates. One that code made has no line, and
        /// leaves the refusal to what asks further out.
        Asker(const Asset& definition, std::string_view field);
        /// Said as it was when it was read with `Current`, for work that is done later, as a copy loaded first.
        explicit Asker(std::string said) : _said(std::move(said)) {}
        Asker(const Asker&) = delete;
        Asker& operator=(const Asker&) = delete;
        ~Asker() { Innermost = _outer; }

        /// "file:line: Class.field" of the innermost that has a place; empty when none has.
        static std::string Current();

        /// Runs each step of `routine` as what asks now, and as `maker` within that where it has a place: a routine
        /// resumes in later frames, where nothing else would name what asks for the copies that it makes.
        static Routine Carried(Routine routine, const Component* maker = nullptr);

    private:
        std::string Said() const;

        static thread_local const Asker* Innermost;
        const Component* _maker = nullptr;
        std::string_view _field;
        std::string _said;
        const Asker* _outer = std::exchange(Innermost, this);
    };
};

}  // namespace engine
