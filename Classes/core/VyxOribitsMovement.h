#pragma once

#include "core/Orbits.h"
#include "engine/scene/Node.h"

/// One traveller on an orbit.
struct _particle {
    // In orbit units.
    double x = 0;
    double y = 0;
    double lastX = 0;
    double lastY = 0;
    double phase = 0;
    double speed = 0;  ///< Per second.
    // In the orbit node's pixels.
    float screenX = 0;
    float screenY = 0;
    float lastScreenX = 0;
    float lastScreenY = 0;
};

/// Moves evenly spaced particles along a closed curve that fills the node's content. It works out only the places:
/// the owner makes a node for each particle and moves it.
class VyxOribitsMovement : public engine::Node {
public:
    class Owner {
    public:
        /// The node of one particle; it becomes a child of the orbit. May be null.
        virtual engine::NodePtr particleBlock() = 0;
        /// For each particle on each frame.
        virtual void particleUserData(const _particle& particle, engine::Node& node) = 0;

    protected:
        ~Owner() = default;
    };

    /// Null when there is no such orbit. The owner is an ancestor, and is not called once the orbit has been removed.
    static std::shared_ptr<VyxOribitsMovement> initWithOrbit(int orbit, engine::Size size, Owner& owner);
    bool init(int orbit, engine::Size size, Owner& newOwner);

    /// Starts over with new particles; false, and nothing changes, when there is no such orbit.
    bool setOrbit(int orbit);
    void setPlotWindow(PlotWindow window) { plotWindow = window; }
    void startAnimation() { scheduleUpdate(); }
    void stopAnimation() { unscheduleUpdate(); }

    int particleCount() const { return static_cast<int>(particles.size()); }
    /// These two give null for an index out of range.
    const _particle* getParticeIndex(int index) const;
    engine::NodePtr getParticleNodeIndex(int index) const;

protected:
    void update(float seconds) override;
    void onCleanup() override { owner = nullptr; }

private:
    void makeParticles();
    void setParticlePositions();
    void drawParticles(double frameTime);

    Owner* owner = nullptr;
    const _orbitRecord* record = nullptr;
    std::vector<_particle> particles;
    PlotWindow plotWindow{};
    double t = 0;
    double tInc = 0;
};
