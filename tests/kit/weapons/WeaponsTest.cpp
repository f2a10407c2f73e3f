/*
 * Fires guns, launchers, shells and a club at targets in a simulated world and checks hits,
 * health, rounds and the errors that bad definitions raise. The fixture writes the projectile
 * templates, and its helpers wrap a weapon's fields into a definition and spawn the weapon at the
 * origin, so a test names just the fields it is about. Weapons that shoot projectiles keep a pool
 * sized from their definition, and several tests work out that size or the point at which it no
 * longer fits the world. The pool is filled at the end of a frame, so a launcher needs a frame to
 * pass before it can shoot.
 */
#include "engine/content/Content.h"
#include "kit/CombatFixture.h"
#include "kit/items/InventorySystem.h"
#include "kit/weapons/Melee.h"
#include "kit/weapons/Shootable.h"

namespace test {
namespace {

// Ends in a comma because RayGun puts it in front of the other fields.
constexpr std::string_view Rays = "_raycaster: {OriginType: Transform, MaxDistance: 50, LayerMask: all}, ";

class WeaponsTest : public CombatFixture {
protected:
    WeaponsTest() {
        WriteContent("bolt.yaml", R"(
            components:
              - RigidBody
              - SphereCollider: {Radius: 0.2, IsTrigger: true}
              - TriggerEnterExitEvents: {_colliderChecker: {IgnoreTrigger: true}}
              - Projectile: {_useTriggerForTargetRegister: true, _triggerEnterExitEvents: .}
        )");
        // Builds on bolt but takes its Projectile off, so that ExplodableProjectile is the one
        // projectile component on the shell.
        WriteContent("shell.yaml", R"(
            template: bolt
            remove: [":Projectile"]
            components:
              - Explodable:
                  TargetRaycaster: {CastType: SphereCast, DirectionVector: [0, 1, 0], LayerMask: Character}
              - ExplodableProjectile: {_useTriggerForTargetRegister: true, _triggerEnterExitEvents: ., _explodable: .}
        )");
        // Projectiles of 2,048 objects each.
        WriteContent("heavy/c10.yaml", "name: c10");
        // Written from the deepest file up, where c10 is a single object and each file above holds
        // two of the next. That makes 3 objects for c9 and 2^11 - 1 = 2047 for c0, and the bolt
        // that carries c0 brings it to 2048.
        for (int depth = 9; depth >= 0; --depth) {
            WriteContent(fmt::format("heavy/c{}.yaml", depth),
                         fmt::format("children: [{{template: heavy/c{0}}}, {{template: heavy/c{0}}}]", depth + 1));
        }
        WriteContent("heavy/bolt.yaml", "{template: bolt, children: [{template: heavy/c0}]}");
    }

    /// At the origin and aiming along z, with a hit of 10.
    Ref<Shootable> Gun(std::string fields, std::string_view kind = "Shootable") {
        // The kind names both the component and its definition, so FractionShootable gets a
        // FractionShootableInfo. The fields close the definition and may span lines, which moves
        // the line numbers that errors report.
        return Spawn(fmt::format(R"(components: [{0}: {{_projectileStartPoint: ., _shotDirectionTransform: .,
            _initializeOnAwake: true,
            _initializationEquippableInfo: {{type: {0}Info, _damagerInfo: {{Damage: 10}}, {1}}}}}])",
                                 kind, fields))
            ->Find<Shootable>();
    }
    Ref<Shootable> RayGun(std::string fields) { return Gun(std::string(Rays) + fields); }
    // The text in more comes first and has to end with a comma. The frame at the end lets the pool
    // arrive, so the weapon can fire as soon as it is returned.
    Ref<Shootable> Launcher(std::string projectile, std::string_view kind = "Shootable", std::string more = "") {
        const auto gun = Gun(more + "_infinityAmmo: true, _damageRegisterType: Projectile, _projectileSpeed: 10, " +
                                 "_shotPauseTime: 1, _projectileInfo: {" + projectile + "}",
                             kind);
        RunFrames();
        return gun;
    }
    Ref<Shootable> Mortar(std::string fuse) {
        return Launcher("type: ExplodableProjectileInfo, _template: shell, _lifeTime: 1, _explosionRadius: 10, " +
                        fuse);
    }

    // The default of 0.04 seconds is two steps of 0.02, enough for one shot and far shorter than
    // the one-second pause of a Launcher.
    void Fire(Ref<Equippable> weapon, double seconds = 0.04) {
        weapon->StartUsing();
        RunSeconds(seconds);
        weapon->StopUsing();
    }
    // Gives the clip first and the reserve second. The cast throws if the attributes are of
    // another kind, so the gun must have been initialized with a shootable definition.
    static std::pair<int, int> Rounds(Ref<Shootable> gun) {
        const auto& rounds = dynamic_cast<ShootableAttributes&>(*gun->Attributes());
        return {rounds.AmmoInClip, rounds.Ammo};
    }
};

TEST_F(WeaponsTest, AnAutomaticReloadsUntilItsReserveIsGone) {
    Target({0, 0, 5});
    const auto behind = Target({0, 0, 8});
    const auto gun = RayGun(R"(_shootingType: Automatic, _ammoClipSize: 5, _giveDefaultAmmoCount: true,
            _defaultAmmoCount: 12, _isReloadable: true, _reloadTime: 1, _shotPauseTime: 0.1)");
    EXPECT_EQ(Rounds(gun), std::pair(5, 7));
    gun->SetShootingType(Shootable::ShootingTypes::Single);
    gun->StartUsing();
    RunSeconds(1.2);
    EXPECT_TRUE(gun->IsReloading());
    EXPECT_EQ(Hits.size(), 5u);
    // The clip reads full while the reload still runs, because the rounds move over as it starts:
    // 7 in reserve less 5 leaves 2. The trigger stays held, so the shots come as 5, 5 and 2, which
    // makes the 12 hits below.
    EXPECT_EQ(Rounds(gun), std::pair(5, 2));
    RunSeconds(5);
    EXPECT_EQ(Hits.size(), 12u);
    EXPECT_EQ(Rounds(gun), std::pair(0, 0));
    EXPECT_EQ(behind->Health(), 100);
}

TEST_F(WeaponsTest, ASingleShotNeedsANewPressAndEachStepCountsOnce) {
    Target({0, 0, 5});
    const auto gun = RayGun("_infinityAmmo: true");
    Fire(gun, 0.5);
    EXPECT_EQ(Hits.size(), 1u);

    int steps = 0;
    gun->OnUsed.Add({this, [&](auto...) { ++steps; }});
    Fire(gun, 0.1);
    EXPECT_EQ(Hits.size(), 2u);
    // OnUsed is told of each step of use and not of each shot: 0.1 seconds held is five steps of
    // 0.02, with one hit among them.
    EXPECT_EQ(steps, 5);
}

TEST_F(WeaponsTest, AmmunitionGoesWithTheItem) {
    const auto gun = RayGun("_ammoClipSize: 5, _giveDefaultAmmoCount: true, _defaultAmmoCount: 5, _shotPauseTime: 1");
    const auto item = std::make_shared<ItemData>(gun->Info());
    gun->Initialize(item);
    Fire(gun);
    // The one-second pause after the shot is still running here, and the two seconds that follow
    // carry the world past its end with the weapon gone.
    gun->GetSceneObject().Destroy();  // in mid-pause
    RunSeconds(2);

    const auto other = RayGun("");
    other->Initialize(item);
    // The item brings its own count, 5 less the one round fired, although this gun has a different
    // definition.
    EXPECT_EQ(Rounds(other), std::pair(4, 0));
    other->Initialize(std::make_shared<ItemData>());
    EXPECT_TRUE(TookError("needs an item"));
}

TEST_F(WeaponsTest, EquipmentThatRefusedItsItemDoesNothing) {
    Target({0, 0, 5});
    for (const char* kind : {"Equippable", "Weapon", "Shootable", "FractionShootable", "Melee"}) {
        const auto item = Spawn(fmt::format("components: [{}]", kind))->Find<Equippable>();
        // An item without a definition is refused with an error, and the calls that follow must
        // then do nothing on any of the five kinds, even with a target in front.
        item->Initialize(std::make_shared<ItemData>());
        EXPECT_TRUE(TookError("needs an item")) << kind;
        if (const auto gun = dynamic_cast<Shootable*>(item.Get()))
            gun->SetShootingType(Shootable::ShootingTypes::Automatic);
        item->StartReload();
        item->StartUsing();
        RunSeconds(0.1);
        EXPECT_FALSE(item->IsUsing() || item->IsReloading()) << kind;
        item->StopUsing();
    }
    EXPECT_TRUE(Hits.empty());
}

TEST_F(WeaponsTest, AHitKnocksOutTheEquipmentOfItsSlots) {
    const auto target =
        Target({0, 0, 5}, "", R"(InventorySystem: {_inventoryInfos: [{InventoryType: Equipment, Size: 3}],
              _startInventoryStacks: [
                {InventoryType: Equipment, ItemData: {Info: {type: EquippableInfo, _equipmentSlot: LeftHandEquipment}}},
                {InventoryType: Equipment, ItemData: {Info: {type: EquippableInfo, _equipmentSlot: Head}}}]})");
    Fire(RayGun("_infinityAmmo: true, _dropEquipmentOnDamage: true, _equipmentSlotToDrop: HandsEquipment"));
    const auto& cells = target->Find<InventorySystem>()->Inventories[InventoryType::Equipment];
    // HandsEquipment takes in the left hand, so the first cell is emptied, while the head piece in
    // the second stays.
    EXPECT_FALSE(cells[0]);
    EXPECT_TRUE(cells[1]);
}

TEST_F(WeaponsTest, ProjectilesPassTheShooterHitOnceAndOutliveTheirWeaponHarmlessly) {
    const auto shooter = Target({});
    const auto target = Target({0, 0, 5});
    const auto gun = Launcher("_template: bolt, _lifeTime: 1.5");
    // The shooter stands at the muzzle, so without this the bolt would start inside a collider
    // that it can hit.
    gun->SetIgnoreColliders({shooter->Find<Collider>()});
    // The pool holds one projectile more than the whole pauses that fit in a lifetime: 1.5 / 1
    // gives 1, and so 2.
    EXPECT_EQ(gun->Projectiles().size(), 2u);
    Fire(gun, 1.2);
    EXPECT_EQ(target->Health(), 90);
    EXPECT_EQ(shooter->Health(), 100);

    Fire(gun);
    const auto flying = gun->LastStartedProjectile();
    gun->GetSceneObject().Destroy();
    RunFrames(3);
    EXPECT_TRUE(flying->IsUsing());
    RunSeconds(1);
    // The bolt covers the 5 units to the target in about half a second, well within the time run
    // here, yet the count stays at the one hit of the first shot because its weapon is gone. Nor
    // may a pooled projectile remain, even an inactive one.
    EXPECT_EQ(Hits.size(), 1u);
    EXPECT_TRUE(FindAllInScene<Projectile>(Inactive::Include).empty());
}

TEST_F(WeaponsTest, APoolCopiedFromASceneObjectCanBeBuiltAgainForAnotherDefinition) {
    const auto target = Target({0, 0, 5});
    const auto gun = Spawn(R"(
        components:
          - Shootable: {_projectileStartPoint: ., _shotDirectionTransform: ., _basedOnProjectileTemplate: true,
              _projectileTemplate: Bolt}
        children: [{name: Bolt, template: bolt}])")
                         ->Find<Shootable>();
    const auto definition = [this](double lifeTime) {
        const std::string path = fmt::format("gun_{}.yaml", lifeTime);
        WriteContent(path, fmt::format(R"(
            {{type: ShootableInfo, _damagerInfo: {{Damage: 10}}, _infinityAmmo: true, _damageRegisterType: Projectile,
              _projectileSpeed: 10, _shotPauseTime: 1, _projectileInfo: {{_template: bolt, _lifeTime: {}}}}})",
                                       lifeTime));
        // Cuts the five characters of .yaml off, since content is loaded by its name without the
        // extension.
        return std::make_shared<ItemData>(Content::Load<ShootableInfo>(path.substr(0, path.size() - 5)));
    };
    gun->Initialize(definition(1));
    EXPECT_EQ(gun->Projectiles().size(), 2u);
    RunFrames();
    gun->Initialize(definition(2));
    ASSERT_EQ(gun->Projectiles().size(), 3u);
    Fire(gun, 1);
    EXPECT_EQ(target->Health(), 90);
    // A lifetime of 2 needs 3 projectiles, which with the original makes 4. Had the first pool of
    // 2 been left behind, there would be 6.
    EXPECT_EQ(FindAllInScene<Projectile>(Inactive::Include).size(), 4u);  // the hidden original and the pool
}

TEST_F(WeaponsTest, ANumberOfADefinitionOutsideItsRangeIsRefusedInEveryNotation) {
    struct Case {
        std::string_view Kind, Field, Fault;
    };
    // A random range is refused for the end that lies outside, whatever number might be drawn from
    // it: [1, 1000000] fails by its top and [-5, 5] by its bottom.
    const Case cases[] = {
        {"FractionShootableInfo", "_fractionsCount: 2000000000", "_fractionsCount: 2000000000 is not within"},
        {"ShootableInfo", "_ammoClipSize: {random: [1, 1000000]}", "_ammoClipSize: 1000000 is not within"},
        {"ShootableInfo", "_projectileSpeed: 1e30", "_projectileSpeed: 1e+30 is not within"},
        {"ShootableInfo", "_recoilForce: {random: [0, .inf]}", "_recoilForce: inf is not within"},
        {"ExplodableProjectileInfo", "_explosionRadius: -3", "_explosionRadius: -3 is not within"},
        // A body of no mass is refused by the physics only when it is fired.
        {"ProjectileInfo", "_mass: 0", "_mass: 0 is not within 0.001 to 1000000"},
        {"ShootableInfo", "_recoilForce: -40", "_recoilForce: -40 is not within 0 to 1000000000"},
        {"MeleeInfo", "_dropForce: {random: [-5, 5]}", "_dropForce: -5 is not within 0 to"},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [kind, field, fault] = cases[index];
        // A file that failed once is not read again, so each case has its own.
        const std::string name = fmt::format("bad_{}", index);
        WriteContent(name + ".yaml", fmt::format("type: {}\n{}", kind, field));
        EXPECT_FALSE(Content::Load<ItemInfo>(name)) << field;
        // The field stands on the second line of the file, below its type, and the error has to
        // name that line.
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::AllOf(testing::StartsWith(name + ".yaml:2: "),
                                                                   testing::HasSubstr(fault))))
            << field;
    }
}

TEST_F(WeaponsTest, APoolKeepsAtMostAThousandAndSaysSoOnlyWhenItsDefinitionAskedForMore) {
    struct Case {
        std::string_view Kind, Fields;
        std::size_t Kept;
        std::string_view Said;  ///< none when the bound is only what a short pause would need
    };
    // A life of 100 over a pause of 1e-9 would ask for about 1e11, which is cut to 1000 in
    // silence. Lives of 999.6 and 998 give 999 + 1 and 998 + 1, at the bound and just under it.
    // The last case asks for 1000 shots of 5 fractions, so it is cut from 5000 and reported.
    const Case cases[] = {
        {"Shootable", "_shotPauseTime: 1e-9, _projectileInfo: {_template: bolt, _lifeTime: 100}", 1000, ""},
        {"Shootable", "_shotPauseTime: 1, _projectileInfo: {_template: bolt, _lifeTime: 999.6}", 1000, ""},
        {"Shootable", "_shotPauseTime: 1, _projectileInfo: {_template: bolt, _lifeTime: 998}", 999, ""},
        {"FractionShootable",
         "_fractionsCount: 5, _shotPauseTime: 1e-9, _projectileInfo: {_template: bolt, _lifeTime: 100}", 1000, ""},
        {"FractionShootable",
         "_fractionsCount: 5, _shotPauseTime: 0, _precacheProjectilesCount: 1000, "
         "_projectileInfo: {_template: bolt, _lifeTime: 1}",
         1000,
         "spawned/5.yaml:3: FractionShootableInfo._precacheProjectilesCount: '5' would keep 5000 projectiles "
         "ready"},
    };
    for (const auto& [kind, fields, kept, said] : cases) {
        // Spawned text is numbered in order, and the expected spawned/5.yaml is the fifth gun of
        // this loop. A case put in before the last one changes that number.
        const auto gun = Gun("_infinityAmmo: true, _damageRegisterType: Projectile, " + std::string(fields), kind);
        // The size is known at once, although the projectiles themselves come at the end of the
        // frame.
        EXPECT_EQ(gun->Projectiles().size(), kept) << fields;
        const std::vector<std::string> errors = TakeErrors();
        if (said.empty()) {
            EXPECT_THAT(errors, testing::IsEmpty()) << fields;
        } else {
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(said))) << fields;
        }
        gun->GetSceneObject().Destroy();
        RunFrames();
    }
}

TEST_F(WeaponsTest, APoolThatTheWorldCouldNeverHoldIsRefusedWithTheLineOfItsCountAsTheDefinitionLoads) {
    // Parts of a list have lines of their own, and a part is checked once the projectile that it names is read too.
    WriteContent("heavy/items.yaml", R"(assets:
  Launcher:
    type: ShootableInfo
    _damageRegisterType: Projectile
    _shotPauseTime: 0
    _precacheProjectilesCount: 10
    _projectileInfo: "#Shell"
  Shell: {type: ProjectileInfo, _template: heavy/bolt, _lifeTime: 1})");
    // Ten copies of 2048 objects make 20480, just past the 20000 allowed, where nine would make
    // 18432. The count alone decides this, so the definition fails without a weapon being spawned.
    EXPECT_FALSE(Content::Load<ItemInfo>("heavy/items#Launcher"));
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::HasSubstr(
                    "heavy/items.yaml:6: ShootableInfo._precacheProjectilesCount: 10 copies of 'bolt', of 2048 objects "
                    "each, would take the world past the 20000 objects it can hold")));
    // A pause sets the size of the pool.
    WriteContent("heavy/pause.yaml", R"(
        type: ShootableInfo
        _damageRegisterType: Projectile
        _shotPauseTime: 0.1
        _projectileInfo: {_template: heavy/bolt, _lifeTime: 1})");
    // A life of 1 over a pause of 0.1 gives 10 + 1 = 11 copies, or 22528 objects. No count is
    // written here, so the error points at the line of the pause.
    EXPECT_FALSE(Content::Load<ItemInfo>("heavy/pause"));
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::HasSubstr("heavy/pause.yaml:4: ShootableInfo._shotPauseTime: 11 copies")));
}

TEST_F(WeaponsTest, APoolThatNoLongerFitsBesideTheWorldIsRefusedWithTheLineOfItsCountBeforeAnyProjectileIsMade) {
    // Each heap is a root over c0, 2048 objects, so seven take 14336. Four projectiles need 8192,
    // which would fit an empty world and so loads, but 22528 together do not. The heaps and the
    // gun also make the gun the eighth spawned text, as the expected error says.
    for (int heap = 0; heap < 7; ++heap) Spawn("{children: [{template: heavy/c0}]}");
    const std::size_t before = LoadBudget::ObjectsInWorld();
    const auto gun = Gun(R"(_infinityAmmo: true, _damageRegisterType: Projectile, _shotPauseTime: 0,
            _precacheProjectilesCount: 4, _projectileInfo: {_template: heavy/bolt, _lifeTime: 1})");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::AllOf(
                    testing::HasSubstr("spawned/8.yaml:4: ShootableInfo._precacheProjectilesCount: 4 copies"),
                    testing::HasSubstr("would take the world past"))));
    // One projectile alone would add 2048 objects, so a rise of less than 100 leaves room for the
    // gun and nothing more.
    EXPECT_LT(LoadBudget::ObjectsInWorld(), before + 100);
    EXPECT_TRUE(std::ranges::none_of(gun->Projectiles(), [](const auto& own) { return bool(own); }));
}

TEST_F(WeaponsTest, AShotThatFindsNoProjectileSpendsNoRound) {
    const std::string rounds = "_ammoClipSize: 5, _giveDefaultAmmoCount: true, _defaultAmmoCount: 8, ";
    // Presses for a single frame, so the first call on a new gun happens before its pool has
    // arrived and the second after.
    const auto shoot = [this](Ref<Shootable> gun) {
        gun->StartUsing();
        RunFrames();
        gun->StopUsing();
    };
    // The pool arrives at the end of the frame in which the weapon was made.
    const auto loading = Gun(rounds + R"(_damageRegisterType: Projectile, _precacheProjectilesCount: 3,
            _projectileInfo: {_template: bolt, _lifeTime: 1})");
    shoot(loading);
    EXPECT_FALSE(loading->LastStartedProjectile());
    EXPECT_EQ(Rounds(loading), std::pair(5, 3));
    shoot(loading);
    EXPECT_TRUE(loading->LastStartedProjectile());
    EXPECT_EQ(Rounds(loading), std::pair(4, 3));

    for (int heap = 0; heap < 7; ++heap) Spawn("{children: [{template: heavy/c0}]}");
    const auto refused = Gun(rounds + R"(_damageRegisterType: Projectile, _shotPauseTime: 0,
            _precacheProjectilesCount: 4, _projectileInfo: {_template: heavy/bolt, _lifeTime: 1})");
    RunFrames();
    EXPECT_TRUE(TookError("copies of 'bolt'"));
    // The pool was refused for good, so repeated presses find nothing to shoot and the clip keeps
    // its 5 rounds.
    for (int shot = 0; shot < 3; ++shot) shoot(refused);
    EXPECT_FALSE(refused->LastStartedProjectile());
    EXPECT_EQ(Rounds(refused), std::pair(5, 3));
}

TEST_F(WeaponsTest, AFanSpreadsEvenly) {
    const auto gun = Launcher("_template: bolt, _lifeTime: 1", "FractionShootable", "_fractionsCount: 3, ");
    Fire(gun);
    // Three fractions for each of the 1 / 1 + 1 = 2 shots that can be in the air.
    ASSERT_EQ(gun->Projectiles().size(), 6u);
    for (int i = 0; i < 3; ++i) {
        // The directions lean by -0.5, 0 and 0.5 in x for 1 in z and are normalized, so the outer
        // bolts fly as fast as the middle one. The fourth projectile belongs to the next shot and
        // stays unused.
        const Vector3 expected = Vector3(0.5f * (i - 1), 0, 1).Normalized() * 10;
        EXPECT_TRUE(IsNear(gun->Projectiles()[i]->Find<RigidBody>()->Velocity(), expected, 0.01f));
    }
    EXPECT_FALSE(gun->Projectiles()[3]->IsUsing());
}

TEST_F(WeaponsTest, AShellExplodesOnceHoweverManyContactsItHas) {
    Block("First", {0, 0, 2}, {1, 1, 0.2f});
    Block("Second", {0, 0, 4}, {1, 1, 0.2f});
    const auto near = Target({2.5f, 0, 7});
    const auto far = Target({-6.5f, 0, 7});
    // The shell touches First near z 1.7 and flies on for 0.5 seconds at speed 10, to about z 7;
    // meeting Second on the way must neither restart the delay nor add an explosion. The hit of 10
    // fades evenly to nothing at radius 10. Measured to the near side of each target, about half a
    // unit short of its centre, the distances are 2 and 6, so the losses are 8 and 4.
    Fire(Mortar("_explosionDelay: 0.5"), 3);
    EXPECT_NEAR(near->Health(), 92, 0.1f);
    EXPECT_NEAR(far->Health(), 96, 0.1f);
}

TEST_F(WeaponsTest, AShellExplodesAtTheMuzzleWithoutDelayAndAtTheEndOfItsLifeOtherwise) {
    const auto target = Target({30, 0, 10.5f});
    const auto instant = Mortar("_startCountingOnStart: true");
    instant->GetTransform().SetPosition({30, 0, 5});
    // Exploding at z 5 leaves 5.5 to the centre of the target, about 5 to its side, so half of the
    // hit is lost on the way.
    Fire(instant, 2);
    EXPECT_NEAR(target->Health(), 95, 0.1f);

    // The delay of 1.5 is longer than the life of 1, so the shell goes off when its life ends,
    // after 10 units of flight. There it is about as far from the target as the first one was, now
    // sideways, and takes 5 more.
    const auto slow = Mortar("_startCountingOnStart: true, _explosionDelay: 1.5");
    slow->GetTransform().SetPosition({24.5f, 0, 0});
    Fire(slow, 3);
    EXPECT_NEAR(target->Health(), 90, 0.1f);
}

TEST_F(WeaponsTest, AMeleeWeaponWindsUpStrikesOnlyWhatIsStillInReachAndTellsHowFarItsSwingsHaveCome) {
    const auto staying = Target({-1, 0, 1});
    const auto leaving = Target({1, 0, 1});
    // The trigger box reaches 2 units to each side in x and z, so both targets begin inside it.
    const auto club = Spawn(R"(
        components:
          - RigidBody: {IsKinematic: true}
          - BoxCollider: {Size: [4, 1, 4], IsTrigger: true}
          - ColliderTriggerObjectsContainer
          - Melee:
              _triggerObjectsContainer: .
              _attackZoneRigidbody: .
              _initializeOnAwake: true
              _initializationEquippableInfo:
                {type: MeleeInfo, _damagerInfo: {Damage: 10}, _attackDelay: 0.2, _attackTime: 0.1, _damageDelay: 0.15}
    )")
                          ->Find<Weapon>();
    // Released at 0.16, before the wind-up of 0.2 is over, so the blow never comes, even after
    // another second.
    Fire(club, 0.16);
    RunSeconds(1);
    EXPECT_TRUE(Hits.empty());

    // The blow lands at 0.2 + 0.15 = 0.35 seconds, and 0.36 is held just long enough to reach it.
    Fire(club, 0.36);
    EXPECT_EQ(Hits.size(), 2u);
    leaving->GetTransform().SetPosition({20, 0, 0});
    Fire(club, 0.36);
    EXPECT_EQ(staying->Health(), 80);
    EXPECT_EQ(leaving->Health(), 90);

    RunSeconds(1);
    const Ref<Melee> melee = club.As<Melee>();
    const int before = melee->AttacksBegun();
    club->StartUsing();
    // The seconds add up to 0.1, 0.25 and 0.35. The swing begins at 0.2 and lasts 0.1, so the
    // first look falls in the wind-up, the second inside the swing and the third after it, with
    // the count still at one.
    for (const auto& [seconds, begun, attacking] : {std::tuple{0.1, 0, false}, {0.15, 1, true}, {0.1, 1, false}}) {
        RunSeconds(seconds);
        EXPECT_EQ(melee->AttacksBegun() - before, begun) << "after " << seconds;
        EXPECT_EQ(melee->IsAttacking(), attacking) << "after " << seconds;
    }
    EXPECT_TRUE(RunUntil([&] { return melee->AttacksBegun() - before == 2; }, 0.3)) << "held, it swings again";
}

}  // namespace
}  // namespace test
