#pragma once

#include <memory>

namespace engine {

class Step;

/// Something a node does over time. An action is only a description: it is cheap to copy, and one action can run on
/// many nodes at once. The functions of Actions.h make them.
class Action {
public:
    /// Does nothing and takes no time.
    Action();
    explicit Action(std::shared_ptr<const Step> prototype) : _prototype(std::move(prototype)) {}

    /// In seconds; infinite for one that never ends.
    double duration() const;
    /// A fresh step that plays this action once.
    std::unique_ptr<Step> instantiate() const;

private:
    std::shared_ptr<const Step> _prototype;
};

}  // namespace engine
