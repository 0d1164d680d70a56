#pragma once
// Level: the root component of a level template. This is the part that the
// common library, the analytics, the units and the level managers use (its
// key, its objects controller, its player character, its start and its
// end); the level runtime completes it.
//
// Initialize creates the player character from its template under the
// level, at the player start (playerStartPoint; the level's own place
// without one), sets it up as the playable character
// (Units::PlayableCharacterInitializer) and makes it the scene's
// CharactersContainer main character (when the scene's container has one).
// The level disposes the initializer when it is destroyed (its saver,
// controllers and missions come with the level runtime). LevelFinished
// raises OnLevelFinished.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "persistence/analytics/analytic_objects.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace Units {
class BaseObject;
class MainCharacter;
class PlayableCharacterInitializer;
}  // namespace Units

namespace Level {

class Level : public Engine::Behaviour, public Persistence::IAnalyticLevel {
public:
    // The level's catalogue key; levels are compared by exact equality of it.
    std::string levelKey;
    // The player character of the level (set when the level creates it).
    Engine::Ref<Units::BaseObject> currentCharacter;
    // Where the player character starts.
    Engine::Ref<Engine::Transform> playerStartPoint;

    Level();
    ~Level() override;

    const std::string& LevelKey() const override { return levelKey; }

    Engine::Event<>& OnLevelFinished() { return onLevelFinished_; }
    // Initialises the level once it is in the scene: the player character
    // is created from its template (none: no character), then, after the
    // level's controllers are initialised and before their
    // after-initialisation step, the lost backpack is placed when the
    // player died here last.
    void Initialize(const Units::MainCharacter* mainCharacterTemplate = nullptr);
    void LevelFinished() { onLevelFinished_.Raise(); }
    void OnDestroy() override;
    // The set-up of the level's player character, or none.
    Units::PlayableCharacterInitializer* PlayableCharacterInitializer() const { return playerInitializer_.get(); }

    // The level's objects controller: the first one on the level's object
    // or below it (the level runtime keeps its controllers in a list).
    const Persistence::IAnalyticLevelObjects* AnalyticLevelObjects() const override;
    // The player character comes with the units: none until then.
    const Persistence::IAnalyticCharacter* AnalyticCharacter() const override { return nullptr; }

    BOOST_DESCRIBE_CLASS(Level, (), (levelKey, playerStartPoint), (), ())

private:
    Engine::Event<> onLevelFinished_;
    std::unique_ptr<Units::PlayableCharacterInitializer> playerInitializer_;
};

}  // namespace Level
