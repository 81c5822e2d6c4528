#pragma once

#include "engine/scene/singleton.h"
#include "game/names.h"

namespace Hollenby {

class TaskManager;

/// What the nine chores have in common. A chore is idle until the board starts it, active until it is done, and idle
/// again at the next night's start, whether it was drawn or not.
class AnyChore {
public:
    Ref<TaskManager> taskManager;
    bool taskToDo = false;

    AnyChore(const AnyChore&) = delete;
    AnyChore& operator=(const AnyChore&) = delete;

    bool IsReady() const { return isReady; }
    bool IsComplete() const { return isDone; }
    /// The chore's objects accept a use only while this holds.
    bool IsTaskActive() const { return taskToDo && !isDone; }

    void StartTask();
    /// Never throws: a failure is logged, and leaves the chore idle.
    void ResetTask();

protected:
    /// What tells one chore from another in the log and to the board. An empty line is not logged.
    struct Identity {
        std::string_view name;
        void (TaskManager::*report)() = nullptr;
        std::string_view doneLine;
        std::string_view resetLine;
    };

    /// `doneFlag` is the chore's own member, which is called after what it means there.
    AnyChore(const Identity& ownIdentity, bool& doneFlag) : identity(ownIdentity), isDone(doneFlag) {}
    virtual ~AnyChore() = default;

    /// Puts the house into the state in which the chore is to be done.
    virtual void Prepare() = 0;
    /// Takes back whatever the chore has made, started or switched.
    virtual void Undo() {}

    void MarkDone();
    /// Tells the board, which may end the night.
    void ReportDone() const;

    /// `text` with the chore's name in front.
    std::string Line(std::string_view text) const;
    void Say(std::string_view text) const;

    bool isReady = false;

private:
    Identity identity;
    bool& isDone;
};

/// A chore's manager. The first in a scene is the instance, and a later one destroys its own object.
template <class Self> class Chore : public Singleton<Self>, public AnyChore {
protected:
    Chore(const Identity& ownIdentity, bool& doneFlag) : AnyChore(ownIdentity, doneFlag) {}

private:
    void OnCreate() override {
        Guarded(LogLevel::Error, Line("Awake crash: "), [this] { isReady = this->ClaimInstanceOrDestroyObject(); });
    }
};

/// Sits on something in the house, and passes its use on to the operation `Use` of a chore's manager.
template <class Manager, auto Use> class ChoreInteractable : public Component {
public:
    Ref<Manager> taskManager;

    ChoreInteractable() { Listen(Message::Interaction, &ChoreInteractable::Interaction); }

    void Interaction() {
        if (taskManager) {
            std::invoke(Use, *taskManager);
        }
    }
};

} // namespace Hollenby
