/*
 * Builds window-sized layers, filled layers and scene roots on top of Node; a layer reads the
 * window size once, when constructed.
 */
#include "engine/scene/Layer.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() {
    return std::make_shared<Layer>();
}

Layer::Layer() {
    setContentSize(director().winSize());
    setAnchor({0.5f, 0.5f});
}

Affine Layer::toParent() const {
    Affine transform = Node::toParent();
    // Puts back the anchor shift that Node takes off. At position 0, size 800 by 600 and scale 2,
    // the offset goes from (-800, -600) to (-400, -300), so the centre stays at (400, 300).
    transform.offset += contentSize().at(anchor().x, anchor().y);
    return transform;
}

std::shared_ptr<ColorLayer> ColorLayer::create(Color color, int opacity) {
    auto layer = std::make_shared<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    return layer;
}

void ColorLayer::draw(DrawList& list, const Affine& world, float opacity) {
    list.addFill({{}, contentSize()}, world, DrawList::tintOf(color(), opacity));
}

ScenePtr Scene::create() {
    return std::make_shared<Scene>();
}

ScenePtr Scene::of(NodePtr screen) {
    if (!screen) return nullptr;
    ScenePtr scene = create();
    scene->addChild(std::move(screen));
    return scene;
}

}  // namespace engine
