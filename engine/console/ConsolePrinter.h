#pragma once
// "print" and "tree": objects written as text for people reading a script's output.
#include <iosfwd>
#include <string>

namespace lw {

class Component;
class Engine;
class GameObject;

// Name, path, active flags, tag, world position, components and the values of its UI widgets.
void PrintObject(std::ostream& out, const GameObject& o);
// The object and its descendants, one per line, indented by depth.
void PrintTree(std::ostream& out, const GameObject& o);
// The current scene and the persistent objects.
void PrintSceneTree(std::ostream& out, Engine& engine);

// The component's class name without the namespace ("Button").
std::string ComponentTypeName(const Component& c);
// The object's path from its scene root ("Canvas/menu/moneyText"), with "DontDestroyOnLoad/" in front for
// persistent objects.
std::string ObjectPath(const GameObject& o);

}  // namespace lw
