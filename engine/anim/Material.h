#pragma once
// A material: a shader name and its named inputs. Materials are shared (held by std::shared_ptr); a
// renderer's GetMaterial() gives the object its own copy, see Renderer.
#include <memory>
#include <string>

#include "engine/anim/MaterialProperties.h"

namespace engine {

class Material : public MaterialProperties {
public:
    explicit Material(std::string name = "Material", std::string shader = {})
        : name_(std::move(name)), shader_(std::move(shader)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    // The main colour and texture, "_Color" and "_MainTex".
    Color GetMainColor() const;
    void SetMainColor(Color c) { SetColor("_Color", c); }
    const std::string* TryGetMainTexture() const { return TryGetTexture("_MainTex"); }
    void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }

    // A copy named "<name> (Instance)" that shares nothing with this one.
    std::shared_ptr<Material> Clone() const;

private:
    std::string name_;
    std::string shader_;
};

}  // namespace engine
