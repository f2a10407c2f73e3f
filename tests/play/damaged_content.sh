#!/bin/bash
# A content folder with a damaged file: the check names the file and line, and the game logs it and does not crash.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rubbish=$'\x89PNG\r\n\x1a\n\x00\xff\xfe{[: -\t\x01'
cut_in_half() { truncate -s $(($(stat -c %s "$1") / 2)) "$1"; }
# Templates that each hold two of the next: many/d0 makes 16,383 objects, within what one file may make. The first four
# carry a text, so that a pool of texts may be made of them.
doubling_chain() {
    mkdir -p many && echo 'name: d13' > many/d13.yaml
    for depth in $(seq 12 -1 0); do
        text=$( ((depth < 4)) && echo WorldText || true)
        echo "{name: d$depth, components: [$text], children: [{template: many/d$((depth + 1))}, {template: many/d$((depth + 1))}]}" \
            > "many/d$depth.yaml"
    done
}

# what the game's log must name | what is done in the content folder | where the check must point. Every setting that
# the game reads is declared, and settings.yaml is checked whole against them. A reference that a component needs is
# declared so, and its absence is a fault of the file.
cases="levels/parts/finish.yaml|cut_in_half levels/parts/finish.yaml|levels/parts/finish.yaml:[0-9]+:
garage/wheels.yaml|cut_in_half garage/wheels.yaml|garage/wheels.yaml:[0-9]+:
vehicles/player/hatchback.yaml|printf %s \"\$rubbish\" > vehicles/player/hatchback.yaml|vehicles/player/hatchback.yaml:1:
garage/colors.yaml|printf %s \"\$rubbish\" > garage/colors.yaml|garage/colors.yaml:1:
settings.yaml|printf %s \"\$rubbish\" > settings.yaml|settings.yaml:1:
settings.yaml:8: network.time_timeout|sed -i 's/time_timeout: 10/time_timeout: ten/' settings.yaml|settings.yaml:8: network.time_timeout must be a number from 0.1 to 60
settings.yaml:18: adverts.rewarded_seconds|sed -i 's/rewarded_seconds: 3 /rewarded_seconds: .inf /' settings.yaml|settings.yaml:18: adverts.rewarded_seconds must be a number from 0 to 60
settings.yaml:16: adverts.card|sed -i 's#card: services/advert_card#card: [services/advert_card]#' settings.yaml|settings.yaml:16: adverts.card must be a single text
settings.yaml:16: adverts.card|sed -i 's#card: services/advert_card#card: services/nothing#' settings.yaml|settings.yaml:16: adverts.card must name a file of the content
settings.yaml:16: adverts.card|sed -i 's#^children:#&\n  - {template: levels/parts/course, with: {reward: 1}}#' services/advert_card.yaml|settings.yaml:16: adverts.card must name an advert card to copy each time that one shows, and 'services/advert_card' is not one: it holds a VehicleSpawner
settings.yaml:3: language|sed -i 's/^language: en /language: xx /' settings.yaml|settings.yaml:3: language must be a language of the game
settings.yaml:21: remote_config.inter_cd|sed -i 's/inter_cd: 180 /inter_cd: 1e9 /' settings.yaml|settings.yaml:21: remote_config.inter_cd must be a whole number from 0 to 86400
settings.yaml:14: no part of the game reads the setting adverts.enable|sed -i 's/^  enabled: true/  enable: true/' settings.yaml|settings.yaml:14: adverts.enable: no part of the game reads this setting
vehicles/base/car.yaml|sed -i 's/Mass: [0-9]*/Mass: heavy/' vehicles/base/car.yaml|vehicles/base/car.yaml:[0-9]+:
scenes/Level.yaml|sed -i 's/_losesCountToSuggestLevelSkip: 3/_losesCountToSuggestLevelSkip: [3]/' scenes/Level.yaml|scenes/Level.yaml:[0-9]+:
garage/vehicles/hatchback.yaml|sed -i 's/^GameTemplate: .*/GameTemplate: ~/' garage/vehicles/hatchback.yaml|garage/vehicles/hatchback.yaml:1:
garage/vehicles/hatchback.yaml|sed -i 's/^GameTemplate: .*/GameTemplate: garage\/models\/hatchback/' garage/vehicles/hatchback.yaml|garage/vehicles/hatchback.yaml:7: GameTemplate: 'garage/models/hatchback' is not a vehicle to drive
garage/vehicles/hatchback.yaml:3|sed -i 's/^Type: Car/Type: Motorcycle/' garage/vehicles/hatchback.yaml|garage/vehicles/hatchback.yaml:3: Type: Motorcycle says it is a motorcycle, but its GameTemplate \\(garage/vehicles/hatchback.yaml:7\\) gives a car
garage/vehicles/street.yaml:3|sed -i 's/^Type: Motorcycle/Type: Car/' garage/vehicles/street.yaml|garage/vehicles/street.yaml:3: Type: Car says it is a car, but its GameTemplate \\(garage/vehicles/street.yaml:7\\) gives a motorcycle
garage/vehicles/hatchback.yaml|sed -i 's#^VisualTemplate: .*#VisualTemplate: ui/button#' garage/vehicles/hatchback.yaml|garage/vehicles/hatchback.yaml:6: VisualTemplate: 'ui/button' is not a vehicle as the garage shows it
levels/001.yaml|sed -i 's#^children:#&\n  - {name: Jumps, components: [JumpText: {_textTemplate: ui/button, _poolSize: 2}]}#' levels/001.yaml|levels/001.yaml:17: _textTemplate: 'ui/button' is not a text to show a number with
obstacles/falling_rocks.yaml:8: AssetReference: 'levels/001' is not a piece to copy during play|sed -i 's#AssetReference: obstacles/boulder#AssetReference: levels/001#' obstacles/falling_rocks.yaml && sed -i 's#_levelTemplate: levels/001,#_levelTemplate: levels/027,#' levels/index.yaml|obstacles/falling_rocks.yaml:8: AssetReference: 'levels/001' is not a piece to copy during play: it holds a Road, as a whole level does
levels/001.yaml:17: PoolTemplate: 'levels/parts/course' is not a piece to copy during play|sed -i 's#^children:#&\n  - {name: Pool, components: [PoolObjectManager: {PoolTemplate: levels/parts/course, PoolSize: 2}]}#' levels/001.yaml|levels/001.yaml:17: PoolTemplate: 'levels/parts/course' is not a piece to copy during play: it holds a VehicleSpawner
themes/coast/road.yaml|sed -i 's#^WallTemplate: .*#WallTemplate: vehicles/cars/sports#' themes/coast/road.yaml|themes/coast/road.yaml:8: WallTemplate: 'vehicles/cars/sports' is not a template for a generated collider: it has no MeshCollider
themes/coast/land.yaml|sed -i 's#^GroundTemplate: .*#GroundTemplate: ui/button#' themes/coast/land.yaml|themes/coast/land.yaml:2: GroundTemplate: 'ui/button' is not a template for a generated collider
themes/coast/land.yaml|sed -i 's#^DepthsTemplate: .*#DepthsTemplate: vehicles/cars/sports#' themes/coast/land.yaml|themes/coast/land.yaml:3: DepthsTemplate: 'vehicles/cars/sports' is not a catch for what falls
levels/index.yaml:5: _levelTemplate: 'textures/coin' is a Texture|sed -i 's#_levelTemplate: levels/001,#_levelTemplate: textures/coin,#' levels/index.yaml|levels/index.yaml:5: _levelTemplate: 'textures/coin' is a Texture, not a template
levels/index.yaml:5: _levelTemplate: 'garage/vehicles/van' is a CarData|sed -i 's#_levelTemplate: levels/001,#_levelTemplate: garage/vehicles/van,#' levels/index.yaml|levels/index.yaml:5: _levelTemplate: 'garage/vehicles/van' is a CarData, not a template
garage/models/van.yaml:2|sed -i 's/wheel_radius: 0.35/wheel_radius: 0/' garage/models/van.yaml|garage/models/van.yaml:2: a wheel of scale 0 shows nothing
garage/vehicles/van.yaml:16|sed -i '0,/MaximumLevel: 8/s//MaximumLevel: 2000000000/' garage/vehicles/van.yaml|garage/vehicles/van.yaml:16: MaximumLevel: 2000000000 is not within 1 to 9999
garage/vehicles/hatchback.yaml:18|sed -i '0,/IncrementLinear: 375}/s//IncrementLinear: -375}/' garage/vehicles/hatchback.yaml|garage/vehicles/hatchback.yaml:18: IncrementLinear: -375 is not within
garage/vehicles/hatchback.yaml:15|sed -i '0,/IncrementLinear: 375}/s//IncrementLinear: 200000000}/' garage/vehicles/hatchback.yaml|garage/vehicles/hatchback.yaml:15: CostDetails: the price at level 6: 1000000384 is not within 0 to 1000000000
garage/colors.yaml:4|sed -i '4s/IncrementLinear: 300/IncrementLinear: -300/' garage/colors.yaml|garage/colors.yaml:4: IncrementLinear: -300 is not within
garage/cars.yaml|sed -i 's#- garage/vehicles/hatchback#- ~#' garage/cars.yaml|garage/cars.yaml:1:
garage/data.yaml:5: DataLoader needs a Cars|sed -i 's#Cars: garage/cars#Cars: ~#' garage/data.yaml|garage/data.yaml:5: DataLoader needs a Cars
levels/game_info.yaml|sed -i 's#levels/001,#~,#' levels/index.yaml|levels/game_info.yaml:1: level 1 has no template
levels/game_info.yaml|sed -i '/^  - {type: LevelItemInfo/d; s/^_objects:$/_objects: []/' levels/index.yaml|levels/game_info.yaml:1: the list of levels 'levels/index' holds none
levels/001.yaml|sed -i 's#^template: .*#template: themes/nowhere#' levels/001.yaml|levels/001.yaml:[0-9]+:
vehicles/base/window.yaml|sed -i 's/WindowMaterialIndex: 0/WindowMaterialIndex: -5/' vehicles/base/window.yaml|vehicles/base/window.yaml:4: a material index
vehicles/cars/hatchback.yaml:5: Gearbox.GearsRatio needs a forward gear|sed -i 's/GearsRatio: \[.*\]/GearsRatio: []/' vehicles/cars/hatchback.yaml|vehicles/cars/hatchback.yaml:5: Gearbox.GearsRatio needs a forward gear
vehicles/cars/hatchback.yaml:7: GearsRatio: 0|sed -i 's/GearsRatio: \[.*\]/GearsRatio: [0, 0, 0, 0, 0]/' vehicles/cars/hatchback.yaml|vehicles/cars/hatchback.yaml:7: GearsRatio: 0 is not within 0.3 to 10
vehicles/base/bike.yaml:18: Gearbox: a first gear of 0.3|sed -i 's/GearsRatio: \[3.5,/GearsRatio: [0.3,/' vehicles/base/bike.yaml|vehicles/base/bike.yaml:18: Gearbox: a first gear of 0.3 with a final drive of 4 comes to 1.2, and at least 2 pulls away
strings/en/game.yaml:3: level: nothing fills %LEVL%|sed -i 's/level: Level %LEVEL%/level: Level %LEVL% {0}/' strings/en/game.yaml|strings/en/game.yaml:3: level: nothing fills %LEVL% into this string
strings/en/game.yaml:3: level: this string lacks %LEVEL%|sed -i 's/level: Level %LEVEL%/level: Level/' strings/en/game.yaml|strings/en/game.yaml:3: level: this string lacks %LEVEL%, which the game fills in
strings/en/game.yaml:2: there is no string 'level'|sed -i '/^  level: /d' strings/en/game.yaml|strings/en/game.yaml:2: there is no string 'level', which the game shows
strings/de/game.yaml:3: level: nothing fills {0}|mkdir strings/de && printf 'type: StringTable\nEntries:\n  level: Stufe {0}\n' > strings/de/game.yaml && sed -i 's/^language: en /language: de /' settings.yaml|strings/de/game.yaml:3: level: nothing fills \\{0\\} into this string
popups/level_start.yaml:4: _levelLocalizedString: 'game/title'|echo '  title: Hairpin' >> strings/en/game.yaml && sed -i 's#_levelLocalizedString: game/level#_levelLocalizedString: game/title#' popups/level_start.yaml|popups/level_start.yaml:4: _levelLocalizedString: 'game/title' is not a string that shows the level's number
menu/play_buttons.yaml|sed -i 's#{_gameInfo: levels/game_info, #{#' menu/play_buttons.yaml|menu/play_buttons.yaml:52: CurrentLevelDrawer needs a _gameInfo
menu/play_buttons.yaml:4: LastLevelSelector needs a _itemInfoList|sed -i '4s#, _itemInfoList: levels/index##' menu/play_buttons.yaml|menu/play_buttons.yaml:4: LastLevelSelector needs a _itemInfoList
popups/levels.yaml:5: LevelsPopup needs a _itemInfoList|sed -i '7d' popups/levels.yaml|popups/levels.yaml:5: LevelsPopup needs a _itemInfoList
popups/levels.yaml:13: ItemViewsListCreator needs a _itemInfoList|sed -i '16d' popups/levels.yaml|popups/levels.yaml:13: ItemViewsListCreator needs a _itemInfoList
levels/001.yaml|echo '  - {template: play/kill_zone, with: {size: [1e38, 1, 1]}}' >> levels/001.yaml|levels/001.yaml:[0-9]+: Size: 1e\\+38 is not within
levels/001.yaml|sed -i 's/^road:/scale: 1e37\nroad:/' levels/001.yaml|levels/001.yaml:[0-9]+: scale: 1e\\+37 is not within
vehicles/base/car.yaml|sed -i 's/Mass: [0-9]*/Mass: -5/' vehicles/base/car.yaml|vehicles/base/car.yaml:[0-9]+: Mass: -5 is not within
vehicles/base/car.yaml:33: Mass: 0.001|sed -i 's/Mass: 1100,/Mass: 0.001,/' vehicles/base/car.yaml|vehicles/base/car.yaml:33: Mass: 0.001 is not within 1 to 10000
vehicles/base/bike.yaml:9: Mass: 0.01|sed -i 's/Mass: 240,/Mass: 0.01,/' vehicles/base/bike.yaml|vehicles/base/bike.yaml:9: Mass: 0.01 is not within
vehicles/base/bike.yaml:18: the RigidBody's Mass for a vehicle|sed -i 's/Mass: 240,/Mass: 2,/' vehicles/base/bike.yaml|vehicles/base/bike.yaml:18: the RigidBody's Mass for a vehicle: 2 is not within 4 to 10000
vehicles/cars/muscle.yaml:7: the RigidBody's Mass for a vehicle|sed -i 's/Mass: 1500/Mass: 3/' vehicles/cars/muscle.yaml|vehicles/cars/muscle.yaml:7: the RigidBody's Mass for a vehicle: 3 is not within
vehicles/base/wheel.yaml:7: Mass: 1e-09|sed -i 's/Mass: 25/Mass: 1e-9/' vehicles/base/wheel.yaml|vehicles/base/wheel.yaml:7: Mass: 1e-09 is not within 1 to 300
vehicles/base/wheel.yaml:10: Spring: 0|sed -i 's/Spring: 24500/Spring: 0/' vehicles/base/wheel.yaml|vehicles/base/wheel.yaml:10: Spring: 0 is not within
vehicles/base/wheel.yaml:8: SuspensionDistance: 0|sed -i 's/SuspensionDistance: 0.28/SuspensionDistance: 0/' vehicles/base/wheel.yaml|vehicles/base/wheel.yaml:8: SuspensionDistance: 0 is not within
vehicles/base/bike_wheel.yaml:5: Radius: 0.001|sed -i 's/Radius: 0.33/Radius: 0.001/' vehicles/base/bike_wheel.yaml|vehicles/base/bike_wheel.yaml:5: Radius: 0.001 is not within
themes/coast/land.yaml|sed -i 's/Radius: 4.6/Radius: -1e6/' themes/coast/land.yaml|themes/coast/land.yaml:[0-9]+: Radius: -1000000 is not within
themes/coast/sky.yaml:16|sed -i '16s/Height: \[1, 2.4\]/Height: [0, 2.4]/' themes/coast/sky.yaml|themes/coast/sky.yaml:16: Height: 0 is not within 0.1 to 90
themes/coast/sky.yaml:10|sed -i 's/Clouds: 0.55/Clouds: 55/' themes/coast/sky.yaml|themes/coast/sky.yaml:10: Clouds: 55 is not within 0 to 1
render_settings.yaml|sed -i 's/ShadowMapSize: 2048/ShadowMapSize: 2000000000/' render_settings.yaml|render_settings.yaml:[0-9]+: ShadowMapSize: 2000000000 is not within
project.yaml|sed -i 's/Level,/Nowhere,/' project.yaml|project.yaml:2: there is no scene 'Nowhere'
levels/001.yaml|doubling_chain && sed -i 's#^children:#&\n  - {name: Many, components: [JumpText: {_textTemplate: many/d0, _poolSize: 2000}]}#' levels/001.yaml|levels/001.yaml:[0-9]+: _poolSize: 2000 copies of 'd0'
JumpText on 'Many': levels/001.yaml:18: JumpText._poolSize: 2 copies of 'd1'|doubling_chain && sed -i 's#^children:#&\n  - {name: More, components: [JumpText: {_textTemplate: many/d3, _poolSize: 2}]}\n  - {name: Many, components: [JumpText: {_textTemplate: many/d1, _poolSize: 2}]}#' levels/001.yaml|
levels/001.yaml:17: PoolSize: 2000 copies of 'd0'|doubling_chain && sed -i 's#^children:#&\n  - {name: Many, components: [PoolObjectManager: {PoolTemplate: many/d0, PoolSize: 2000, _createPoolOnStart: true}]}#' levels/001.yaml|levels/001.yaml:17: PoolSize: 2000 copies of 'd0'
levels/001.yaml:17: _objectsToSpawn[0].SpawnCount: 3 copies of 'd0'|doubling_chain && sed -i 's#^children:#&\n  - {name: Many, components: [Spawner: {_spawnOnStart: true, _objectsToSpawn: [{AssetReference: many/d0, SpawnCount: 3, PositionType: PositionRotation}]}]}#' levels/001.yaml|levels/001.yaml:17: _objectsToSpawn\[0\]\.SpawnCount: 3 copies of 'd0'
levels/001.yaml:17: _objectsToSpawn[0].PoolSize: 2000 copies of 'd0'|doubling_chain && sed -i 's#^children:#&\n  - {name: Many, components: [PoolObjectManager: {}, Spawner: {_objectsToSpawn: [{AssetReference: many/d0, UsePooling: true, PoolSize: 2000, PoolObjectManager: .}]}]}#' levels/001.yaml|levels/001.yaml:17: _objectsToSpawn\[0\]\.PoolSize: 2000 copies of 'd0'
levels/001.yaml:17|sed -i 's#^children:#&\n  - {name: Pool, components: [PoolObjectManager: {PoolTemplate: ui/button, PoolSize: -5}]}#' levels/001.yaml|levels/001.yaml:17: PoolSize: -5 is not within
levels/001.yaml:17|sed -i 's#^children:#&\n  - {name: Spawns, components: [Spawner: {_objectsToSpawn: [{AssetReference: ui/button, PoolSize: -5}]}]}#' levels/001.yaml|levels/001.yaml:17: PoolSize: -5 is not within
levels/001.yaml:17|doubling_chain && sed -i 's#^children:#&\n  - {name: Row, along_road: {template: many/d1, count: 3, every: 1}}#' levels/001.yaml|levels/001.yaml:17: count: 3 copies of 'd1'
popups/index.yaml:3|sed -i 's#_popupAsset: popups/unfocus#_popupAsset: ui/button#' popups/index.yaml|popups/index.yaml:3: _popupAsset: 'ui/button' is not a popup: it has no PopupUI
popups/index.yaml:3|echo 'children: [{template: levels/parts/course, with: {reward: 1}}]' >> popups/unfocus.yaml|popups/index.yaml:3: _popupAsset: 'popups/unfocus' is not a popup: it holds a VehicleSpawner
levels/001.yaml:8|sed -i '8s/radius: 130/radius: 0/' levels/001.yaml|levels/001.yaml:8: road segment 2 needs a length
levels/001.yaml:8|sed -i '8s/radius: 130/radius: 3/' levels/001.yaml|levels/001.yaml:8: road segment 2 turns too tightly for its width
levels/001.yaml:8|sed -i '8s/bank: 5}/bank: 5, width: 0}/' levels/001.yaml|levels/001.yaml:8: width: 0 is not within 1 to 200
scenes/Level.yaml:6: GameManager needs a WinPanel|sed -i '/^        WinPanel: WinPanel$/d' scenes/Level.yaml|scenes/Level.yaml:6: GameManager needs a WinPanel
scenes/Startup.yaml|echo '[]' > scenes/Startup.yaml|scenes/Startup.yaml:1: start-up leads to no other scene
scenes/Startup.yaml:11|sed -i 's/TargetSceneIndex: 1/TargetSceneIndex: 0/' scenes/Startup.yaml|scenes/Startup.yaml:11: start-up leads to scene 0
scenes/Startup.yaml:11|sed -i 's/TargetSceneIndex: 1/TargetSceneIndex: 40/' scenes/Startup.yaml|scenes/Startup.yaml:11: start-up leads to scene 40
scenes/Startup.yaml:11|sed -i 's/TargetSceneIndex: 1/TargetSceneIndex: 3/' scenes/Startup.yaml|scenes/Startup.yaml:11: start-up leads to scene 3, which is not the menu
scenes/Startup.yaml|sed -i '/_onInitializationEnd:/d' scenes/Startup.yaml|scenes/Startup.yaml:[0-9]+: start-up leads to no other scene: the Initializer's _onInitializationEnd
levels/index.yaml:5: level 1|sed -i '/levels\/parts\/finish/d' levels/parts/course.yaml|levels/index.yaml:5: level 1: 'levels/001' is not a level: it has no finish
levels/index.yaml:5: level 1|sed -i 's/EventInvokerBase: OnGameFinish/EventInvokerBase: OnRoundFinish/' levels/parts/finish.yaml|levels/index.yaml:5: level 1: 'levels/001' is not a level: it has no finish
levels/index.yaml:5: level 1|sed -i 's#_levelTemplate: levels/001,#_levelTemplate: ui/button,#' levels/index.yaml|levels/index.yaml:5: level 1: 'ui/button' is not a level: it has no road
levels/index.yaml:5: level 1|sed -i 's#_levelTemplate: levels/001,#_levelTemplate: themes/coast,#' levels/index.yaml|levels/index.yaml:5: level 1: 'themes/coast' is not a level: it has no place where the vehicle appears
levels/index.yaml:5: _levelTemplate: 'scenes/Blank' is a scene|sed -i 's#_levelTemplate: levels/001,#_levelTemplate: scenes/Blank,#' levels/index.yaml|levels/index.yaml:5: _levelTemplate: 'scenes/Blank' is a scene, not a template
levels/001.yaml:1|echo '[]' > levels/001.yaml|levels/001.yaml:1: a list of objects is a scene
levels/001.yaml|sed -i 's#^template: .*#template: scenes/Blank#' levels/001.yaml|levels/001.yaml:2: 'scenes/Blank' is a scene, not a template
menu/stats.yaml:5|sed -i 's/Padding: \[16, 12\]/Padding: [.inf, 12]/' menu/stats.yaml|menu/stats.yaml:5: Padding: inf is not within
menu/stats.yaml:4|sed -i 's/size: \[316, 0\]/size: [316, -1e30]/' menu/stats.yaml|menu/stats.yaml:4: size: -1e\+30 is not within
garage/models/van.yaml:2|sed -i 's/wheel_radius: 0.35/wheel_radius: -1e30/' garage/models/van.yaml|garage/models/van.yaml:2: wheel_radius: -1e\+30 is not within
garage/models/van.yaml:2|sed -i 's/wheel_radius: 0.35/wheel_radius: .inf/' garage/models/van.yaml|garage/models/van.yaml:2: wheel_radius: inf is not within
render_settings.yaml:4|sed -i '4s/ViewDistance: [0-9]*/ViewDistance: -5/' render_settings.yaml|render_settings.yaml:4: ViewDistance: -5 is not within
render_settings.yaml:4|sed -i '4s/ViewDistance: [0-9]*/ViewDistance: 0/' render_settings.yaml|render_settings.yaml:4: ViewDistance: 0 is not within 1 to
menu/showroom.yaml:34|sed -i '34s/loops: -1/loops: -7/' menu/showroom.yaml|menu/showroom.yaml:34: loops: -7 is not within -1 to 100000
vehicles/base/window.yaml:5|sed -i '5s/{Health: 6,/{GlassMaterialIndex: 2000000000, Health: 6,/' vehicles/base/window.yaml|vehicles/base/window.yaml:5: GlassMaterialIndex: 2000000000 is not within 0 to 63
vehicles/base/car.yaml:39|sed -i '39s/^      DeformMultiplier:/      MaxContactPoints: -3\n&/' vehicles/base/car.yaml|vehicles/base/car.yaml:39: MaxContactPoints: -3 is not within 0 to 100000
vehicles/base/car.yaml:79|sed -i '79s/ABS: 1.5/ABS: 5/' vehicles/base/car.yaml|vehicles/base/car.yaml:79: ABS: 5 is not within 0 to 2
vehicles/base/car.yaml:77|sed -i '77s/MaxSpeedForMaxAngularHelp: 15/MaxSpeedForMaxAngularHelp: 0/' vehicles/base/car.yaml|vehicles/base/car.yaml:77: MaxSpeedForMaxAngularHelp: 0 is not within 0.1 to 1000
vehicles/Settings.yaml:4|sed -i 's/LayerForAiDetection: AiDetection/LayerForAiDetection: {value: 40}/' vehicles/Settings.yaml|vehicles/Settings.yaml:4: value: 40 is not within 0 to 31
vehicles/effects/sounds.yaml:10|sed -i '10s/MaxEnginePitch: 1.7/MaxEnginePitch: 1e6/' vehicles/effects/sounds.yaml|vehicles/effects/sounds.yaml:10: MaxEnginePitch: 1000000 is not within 0 to 10
ui/button.yaml:12|sed -i '12s/Shade: -1.5/Shade: -50/' ui/button.yaml|ui/button.yaml:12: Shade: -50 is not within -5 to 4
render_settings.yaml:4|sed -i '4s/MaxLights: [0-9]*/MaxLights: 5/' render_settings.yaml|render_settings.yaml:4: MaxLights: 5 is not within 0 to 4
vehicles/rig/guards.yaml:7|sed -i '7s/MaxDistance: 60/MaxDistance: -60/' vehicles/rig/guards.yaml|vehicles/rig/guards.yaml:7: MaxDistance: -60 is not within 0 to 10000
levels/001.yaml:17|sed -i 's/reward: 500/reward: !!binary 130/' levels/001.yaml|levels/001.yaml:17: a tag
levels/001.yaml:17|sed -i 's/reward: 500/reward: -500/' levels/001.yaml|levels/001.yaml:17: Reward: -500 is not within
garage/vehicles/van.yaml:4|sed -i 's/^Price: .*/Price: -25000/' garage/vehicles/van.yaml|garage/vehicles/van.yaml:4: Price: -25000 is not within
levels/001.yaml|printf -- '---\nname: Extra\n' >> levels/001.yaml|levels/001.yaml:[0-9]+: a file holds one document, and a second begins here
menu/stats.yaml:7|sed -i 's/ Engine,/ Eng\xffine,/' menu/stats.yaml|menu/stats.yaml:7: the file is not valid UTF-8
menu/stats.yaml:8|sed -i 's/label: <sprite=speed> Top speed,/label: \"Top\\\\0speed\",/' menu/stats.yaml|menu/stats.yaml:8: a text holds a NUL character
levels/index.yaml:5: level 1: IsMotorLevel: true says it is for a motorcycle|sed -i 's#_levelTemplate: levels/001,#& IsMotorLevel: true,#' levels/index.yaml|levels/index.yaml:5: level 1: IsMotorLevel: true says it is for a motorcycle, but 'levels/001' gives a car
levels/index.yaml:5: level 1: IsMotorLevel: false says it is for a car|sed -i 's/with: {reward: 500}/with: {reward: 500, motorcycle: true}/' levels/001.yaml|levels/index.yaml:5: level 1: IsMotorLevel: false says it is for a car, but 'levels/001' gives a motorcycle
levels/001.yaml:18|sed -i 's/from: Descent,/from: Nowhere,/' levels/001.yaml|levels/001.yaml:18: '[A-Za-z]+': the road has no segment 'Nowhere'
levels/001.yaml:18|sed -i 's/from: Descent, distance: 20/from: Descent, distance: 100000/' levels/001.yaml|levels/001.yaml:18: '[A-Za-z]+' is placed at [0-9]+ m on a road of [0-9]+ m
levels/001.yaml:18|sed -i 's/from: Descent, distance: 20/from: Descent, distance: -100000/' levels/001.yaml|levels/001.yaml:18: '[A-Za-z]+' is placed at -[0-9]+ m
levels/001.yaml:18|sed -i 's/from: Descent, distance: 20/&, offset: 5000/' levels/001.yaml|levels/001.yaml:18: offset: 5000 is not within -200 to 200
levels/001.yaml:18|sed -i 's/from: Descent, distance: 20/&, height: -1000/' levels/001.yaml|levels/001.yaml:18: height: -1000 is not within -100 to 100
levels/001.yaml:3|sed -i 's/{distance: -80}/{from: Nowhere, distance: -80}/' levels/parts/course.yaml|levels/001.yaml:3: 'Finish': the road has no segment 'Nowhere' \\(levels/parts/course.yaml:16\\)
levels/001.yaml:3|sed -i 's/{distance: -80}/{distance: -8000}/' levels/parts/course.yaml|levels/001.yaml:3: 'Finish' is placed at -[0-9]+ m on a road of [0-9]+ m \\(levels/parts/course.yaml:16\\)
levels/001.yaml:13|sed -i '13s/{length: 60}/{length: 60, name: Descent}/' levels/001.yaml|levels/001.yaml:13: road segment 7: two segments are named 'Descent'
play/end_panel.yaml:9|sed -i '9s/StartTween, args: \[2\]/StartTween, args: [99]/' play/end_panel.yaml|play/end_panel.yaml:9: StartTween, argument 1: 99 is not within 0 to [0-9]+, the [0-9]+ tweens \\(Tweener on 'EndPanel'\\)
menu/settings_panel.yaml:44|sed -i '44s/SetQuality, args: \[1\]/SetQuality, args: [7]/' menu/settings_panel.yaml|menu/settings_panel.yaml:44: SetQuality, argument 1: 7 is not within 0 to 1, the 2 quality levels that it offers
levels/001.yaml:17|sed -i 's#^children:#&\n  - {name: Layered, components: [LayerSwitcher, BehaviourEventCallbacks: {_onEnable: [{call: LayerSwitcher.SwitchLayer, args: [40]}]}]}#' levels/001.yaml|levels/001.yaml:17: SwitchLayer, argument 1: 40 is not within 0 to 31, the 32 layers
levels/001.yaml:17|sed -i 's#^children:#&\n  - {name: Tagged, components: [TagsComponent, BehaviourEventCallbacks: {_onEnable: [{call: TagsComponent.SwitchSet, args: [0]}]}]}#' levels/001.yaml|levels/001.yaml:17: SwitchSet, argument 1: 0 picks one of the tag sets, and there are none
play/garage_button.yaml:3|sed -i 's/EventInvokerInt.Raise, args: \[1\]/EventInvokerInt.Raise, args: [40]/' play/garage_button.yaml|play/garage_button.yaml:3: Raise, argument 1: 40 is not within 0 to 8, the 9 scenes of the project
vehicles/rig/controls.yaml:49|sed -i 's/args: \[\[0, 326\]\]/args: [[0, .inf]]/' vehicles/rig/controls.yaml|vehicles/rig/controls.yaml:49: SetAnchoredPosition, argument 1: inf is not within
themes/coast/sky.yaml:7|sed -i 's/FogEnd: 1500/FogEnd: .inf/' themes/coast/sky.yaml|themes/coast/sky.yaml:7: FogEnd: inf is not within 1 to 10000
levels/001.yaml:3|sed -i 's/^road:/rotation: [0, -1e30, 0]\nroad:/' levels/001.yaml|levels/001.yaml:3: rotation: -1e\\+30 is not within -36000 to 36000
garage/models/van.yaml:2|sed -i 's#model: models/vehicles/van#model: models/obstacles/rock_arch#' garage/models/van.yaml|garage/models/van.yaml:2: the model 'models/obstacles/rock_arch' has no mesh for the part"

drive='until #PlayLevels 10
tap #PlayLevels
until "GO!" 10
key Up down
wait 2'
# A picture is drawn once, so that what only drawing reads is read too.
drive+=$'\n'"shot $work/drawn.png"

while IFS='|' read -r named damage where; do
    echo "$damage"
    rm -rf "$work/content" && cp -r "$build/content" "$work/content"
    (cd "$work/content" && eval "$damage")

    status=0
    "$build/playtest" content --content "$work/content" 2> "$work/faults" || status=$?
    if [[ -n $where ]]; then
        [[ $status == 1 ]] && grep -qE "^error: ([^ ]*/)?$where" "$work/faults" ||
            { echo "the check ended with $status and did not point at $where:" && cat "$work/faults" && false; }
    fi

    status=0
    "$build/playtest" run --content "$work/content" - <<< "$drive" > /dev/null 2> "$work/log" || status=$?
    # A fault is told in the game's own words, not in those of the library that met it.
    if grep -E "_M_range_check|map::at|what\(\)" "$work/faults" "$work/log"; then
        echo "a library's text stands in for the fault" && false
    fi
    if [[ $status -gt 1 ]] || grep -qE "Sanitizer|runtime error" "$work/log" || ! grep -qF "$named" "$work/log"; then
        echo "the game ended with $status, and its log should name $named:" && tail -20 "$work/log" && false
    fi
done <<< "$cases"

# The check and the game, sent to a scene after start-up and played by a script, both end with status 1 and name the
# fault. What the game showed is left in $work/states.
both_name() {
    local named=$1 scene=$2 script=${3:-wait 30} status=0
    "$build/playtest" content --content "$work/content" 2> "$work/faults" || status=$?
    [[ $status == 1 ]] && grep -qF "error: $named" "$work/faults" ||
        { echo "the check ended with $status and did not name $named:" && cat "$work/faults" && return 1; }
    status=0
    "$build/playtest" run --content "$work/content" --scene "$scene" - <<< "$script" > "$work/states" 2> "$work/log" ||
        status=$?
    [[ $status == 1 ]] && grep -qF "error: $named" "$work/log" ||
        { echo "the game ended with $status, and its log should name $named:" && tail -5 "$work/log" && return 1; }
}

# A scene of the game without what drives it: the check names it, and the game, sent there after start-up or by the
# button that opens it, says so and ends with status 1 instead of waiting for ever. A scene that only the demo's menu
# opens has the part of the demo's scenes.
# the scene | what is done to it | the button in the demo's menu that opens it
bare="Menu|echo '[]' > scenes/Menu.yaml
Menu|echo '[{name: X}]' > scenes/Menu.yaml
Level|echo '[{name: Spawner, components: [VehicleSpawner: {Library: garage/cars}]}]' > scenes/Level.yaml
Endless|echo '[]' > scenes/Endless.yaml
Race|echo '[]' > scenes/Race.yaml
DemoMenu|echo '[]' > scenes/DemoMenu.yaml
Demo|echo '[]' > scenes/Demo.yaml
Range|echo '[]' > scenes/Range.yaml
Range|sed -i 's/message: HideSceneLoader, _invokeOnStart: true/message: HideSceneLoader/' scenes/Range.yaml
DemoMenu|sed -i 's/message: HideSceneLoader/message: ReloadScene/' scenes/DemoMenu.yaml
Demo|sed -i '/HideSceneLoader/d' scenes/Demo.yaml
DemoDrive|echo '[]' > scenes/DemoDrive.yaml|#AtTheWheel
DemoDrive|sed -i '/HideSceneLoader/d' scenes/DemoDrive.yaml|#AtTheWheel"
while IFS='|' read -r scene damage button; do
    echo "$damage"
    rm -rf "$work/content" && cp -r "$build/content" "$work/content"
    (cd "$work/content" && eval "$damage")
    named="scenes/$scene.yaml:1: the scene $scene cannot do its job"
    if [[ -n $button ]]; then
        both_name "$named" DemoMenu $'until '"$button"$' 10\ntap '"$button"$'\nwait 30'
    else
        both_name "$named" "$scene"
    fi
done <<< "$bare"

# What drives a scene without a reference that it cannot run without: the check names the line, and the game, sent
# there after start-up, ends with status 1 and the same words.
# the scene | what is done to it | what the check and the game's log must name
unwired="Demo|sed -i 's/, Input: CharacterInput//' demo/character.yaml|demo/character.yaml:6: SimpleCharacterController needs a Input
Range|sed -i '/_shopItemInfoList: range/d' range/shop_interface.yaml|range/shop_interface.yaml:48: ShopItemInfoSpawnerFiller needs a _shopItemInfoList
DemoMenu|sed -i 's/{Btn: OnFoot, Scene: Demo}/{Scene: Demo}/' demo/menu.yaml|demo/menu.yaml:6: Menu.ButtonScenes[0] needs a Btn
DemoMenu|sed -i 's/Scene: DemoDrive}/Scene: Nowhere}/' demo/menu.yaml|demo/menu.yaml:6: Menu.ButtonScenes[1]: there is no scene 'Nowhere'"
while IFS='|' read -r scene damage named; do
    echo "$damage"
    rm -rf "$work/content" && cp -r "$build/content" "$work/content"
    (cd "$work/content" && eval "$damage")
    both_name "$named" "$scene"
done <<< "$unwired"

# A mode chosen from the menu whose scene cannot do its job, or cannot be read: the player stays on the menu, which says
# so, and can play on.
# the button | the scene | what is done to it | a button that still works
chosen="#PlayRace|Race|echo '[]' > scenes/Race.yaml|#PlayLevels
#PlayEndless|Endless|echo '[{name: X}]' > scenes/Endless.yaml|#PlayRace
#PlayLevels|Level|cut_in_half scenes/Level.yaml|#PlayEndless"
while IFS='|' read -r button scene damage next; do
    echo "$damage"
    rm -rf "$work/content" && cp -r "$build/content" "$work/content"
    (cd "$work/content" && eval "$damage")
    status=0
    "$build/playtest" run --content "$work/content" - > "$work/state" 2> "$work/log" <<< "until $button 10
tap $button
wait 2
state
tap $next
until #Pause 10
state" || status=$?
    [[ $status == 1 ]] && grep -qE "^error: scenes/$scene.yaml:[0-9]+:" "$work/log" &&
        head -1 "$work/state" | grep -q '"scene": "Menu".*That cannot be opened' &&
        tail -1 "$work/state" | grep -vq '"scene": "Menu"' ||
        { echo "the game ended with $status; it should have stayed on the menu and said so:" && cat "$work/state" &&
            tail -5 "$work/log" && false; }
done <<< "$chosen"

# A weapon whose projectile pool the world could never hold: the check and the range refuse its definition, at the line
# of the count that sizes the pool, before anyone picks the weapon up.
rm -rf "$work/content" && cp -r "$build/content" "$work/content"
(cd "$work/content" && doubling_chain &&
    sed -i '/^  Launcher:/,/^  Grenade:/{s/_shotPauseTime: {Time: 1,/_shotPauseTime: {Time: 0,/;
        s/^    _damageRegisterType: Projectile$/&\n    _precacheProjectilesCount: 10/}' range/items.yaml &&
    echo 'children: [{template: many/d2}]' >> range/weapons/grenade.yaml)
count=$(grep -n '_precacheProjectilesCount: 10' "$work/content/range/items.yaml" | cut -d: -f1)
both_name "range/items.yaml:$count: ShootableInfo._precacheProjectilesCount: 10 copies of 'Grenade'" Range

# A spawner set off by a timer in play, whose copy fits no longer beside the level: its first refusal, made once the
# template has loaded, names the entry that asked for it, as the later ones do.
rm -rf "$work/content" && cp -r "$build/content" "$work/content"
(cd "$work/content" && doubling_chain &&
    sed -i 's#AssetReference: obstacles/boulder#AssetReference: many/d0#' obstacles/falling_rocks.yaml &&
    sed -i 's#_levelTemplate: levels/001,#_levelTemplate: levels/027,#' levels/index.yaml)
named="obstacles/falling_rocks.yaml:6: Spawner._objectsToSpawn[0]"
status=0
"$build/playtest" run --content "$work/content" --scene Level - <<< 'allow "objects it can hold"
allow "Not Instantiated"
until "GO!" 20
autopilot on
wait 40' > /dev/null 2> "$work/log" || status=$?
[[ $status -le 1 ]] && grep -m1 "copy of 'd0'\|copies of 'd0'" "$work/log" | grep -qF "error: $named" ||
    { echo "the game ended with $status, and its first refusal should name $named:" &&
        grep "'d0'" "$work/log" | head -3 && false; }

# The rivals' names, a file of lines: the check names its line, the game says the same as it launches and ends with
# status 1, and a race plays on with its rivals left with the name that stands for none.
# what is done to it | the refusal
nicknames="printf 'Ann\nBad\xff\xfeName\n' > race/Nicknames.txt|race/Nicknames.txt:2: the file is not valid UTF-8
printf 'Ann\nBad\0Name\n' > race/Nicknames.txt|race/Nicknames.txt:2: the file holds a NUL character
printf '%0200000d\\n' 0 > race/Nicknames.txt|race/Nicknames.txt:1: a line of 200000 characters is longer
: > race/Nicknames.txt|race/Nicknames.txt:1: the file holds no line of text
rm race/Nicknames.txt && mkdir race/Nicknames.txt|race/Nicknames.txt:1: the file cannot be read"
while IFS='|' read -r damage named; do
    echo "$damage"
    rm -rf "$work/content" && cp -r "$build/content" "$work/content"
    (cd "$work/content" && eval "$damage")
    both_name "$named" Menu 'wait 1'
    "$build/playtest" run --content "$work/content" --scene Race - <<< $'wait 20\nstate' > "$work/states" 2> /dev/null ||
        true
    grep -qF '"1. Rival' "$work/states" ||
        { echo "the race's rivals should have kept the name that stands for none" && false; }
done <<< "$nicknames"

# The vehicles' settings and the rewards' looks, which the game also reads by their path: the check names the line, and
# the game, which cannot play without them, says the same as it launches and refuses to go on, before any menu.
# what is done to it | the refusal
read_at_launch="sed -i 's/LayerForAiDetection: AiDetection/LayerForAiDetection: {value: 40}/' vehicles/Settings.yaml|vehicles/Settings.yaml:4: value: 40 is not within 0 to 31
sed -i '/^ResourcesSettings:/,\$d' vehicles/Settings.yaml|vehicles/Settings.yaml:1: Settings needs a ResourcesSettings
sed -i 's/Name: Coins,/Name: [Coins],/' LootRewards/Coin.yaml|LootRewards/Coin.yaml:1:
printf %s \"\$rubbish\" > LootRewards/Vehicle.yaml|LootRewards/Vehicle.yaml:1:"
while IFS='|' read -r damage named; do
    echo "$damage"
    rm -rf "$work/content" && cp -r "$build/content" "$work/content"
    (cd "$work/content" && eval "$damage")
    both_name "$named" Menu 'wait 1'
    grep -qF "the game cannot go on without" "$work/log" ||
        { echo "the game should have refused to go on as it launched:" && tail -5 "$work/log" && false; }
done <<< "$read_at_launch"

# Objects each within their own limits, whose number multiplies what they make: level 1 holds 8,192 copies of a leaf.
# The world refuses what would take it past its budget, naming the line that asked, and play goes on in bounded memory.
long_text=$(printf 'x%.0s' {1..9000})
land='{type: LandscapeStyle, GroundTemplate: roads/ground, Paint: {Land: [[0, "#f0d9a0"]]},
  Scatter: [{Models: [models/scenery/bush], Density: 5000, Distance: [1, 200], Radius: 0.1}]}'
# the leaf | what the game's log must name
bombs="{name: d13, components: [ParticleSystem: {Rate: 100000, MaxParticles: 100000, StartLifetime: 1000, Duration: 1000}]}|warning: the particles of 'd13' (many/d13.yaml:1) are left out
{name: d13, road: {style: themes/coast/road, segments: [{length: 10000}, {length: 10000}]}}|Road on 'd13' (many/d13.yaml:1): this road would add 20000 metres of road
{name: d13, components: [Backdrop: {Rows: [{Shape: Towers, Count: 5000, Height: [4, 10]}]}]}|Backdrop on 'd13' (many/d13.yaml:1): a mesh would add
{name: d13, landscape: {style: bomb/land}}|Landscape on 'd13' (many/d13.yaml:1): a copy of a mesh in a batch would add 1 copies
{name: d13, components: [WorldText: {Text: $long_text}]}|WorldText on 'd13' (many/d13.yaml:1): a text would add 9000 characters"
play_level='until #PlayLevels
tap #PlayLevels
until #Pause
wait 5
state'

# Held well below what the machine has, should a budget fail. The sanitizers reserve far more address space than they
# use, so under them the limit is on what is resident.
bounded() {
    if [ "${HAIRPIN_SANITIZE:-OFF}" != OFF ]; then
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=6000" "$@"
    else
        (ulimit -v 12000000 && exec "$@")
    fi
}

while IFS='|' read -r leaf named; do
    echo "${leaf:0:100}"
    rm -rf "$work/content" && cp -r "$build/content" "$work/content"
    (cd "$work/content" && doubling_chain && printf '%s\n' "$leaf" > many/d13.yaml && mkdir bomb &&
        printf '%s\n' "$land" > bomb/land.yaml && sed -i 's#^children:#&\n  - {template: many/d0}#' levels/001.yaml)
    status=0
    bounded "$build/playtest" run --content "$work/content" - <<< "$play_level" > "$work/state" 2> "$work/log" ||
        status=$?
    if [[ $status -gt 1 ]] || ! grep -q '"scene": "Level"' "$work/state" || ! grep -qF "$named" "$work/log"; then
        echo "the game ended with $status, and it should have played on with its log naming $named:" &&
            grep -v '^error: .*Asphalt' "$work/log" | tail -5 && false
    fi
done <<< "$bombs"
