/*
 * Turns a view into batches and draws them. Gather poses the animators, builds the particle meshes
 * and returns a sorted list; Paint draws one batch with the program variant that its material and
 * the quality settings call for; PaintSky fills the background. The programs and the two particle
 * materials stay with the painter from one view to the next.
 */
#include "engine/render/drawing/ViewPainter.h"

#include "engine/base/Time.h"
#include "engine/render/LinearColor.h"
#include "engine/render/Quality.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/drawing/MeshBuffers.h"
#include "engine/render/lighting/Sky.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/visibility/Sight.h"

namespace underbunk {
namespace {

/// How far a clip or a burst is taken to reach from its node.
constexpr Vec3 ReachOfMotion{3};

std::string_view ProgramNameOf(Shader shader) {
    switch (shader) {
    case Shader::Ghost: return "ghost";
    case Shader::Dirt: return "dirt";
    case Shader::Puff: return "puff";
    default: return "lit";
    }
}

void SetMaterial(const gl::Program& program, const Material& material) {
    const Material::Surface& surface = material.GetSurface();
    const Vec3 color = ToLinear(material.GetColor());
    const bool glows = material.HasKeyword(Material::EmissionKeyword);
    // Alpha counts only on a translucent surface; an opaque one gets 1 whatever its colour says.
    program.Set("u_Color", Vec4(color, surface.isTranslucent ? material.GetColor().a : 1));
    // The glow is scaled by the linear colour, so darkening a material also dims its light.
    program.Set("u_Emission", glows ? ToLinear(surface.emission) * color : Vec3());
    program.Set("u_Metal", surface.isMetal ? 1.0f : 0.0f);
    program.Set("u_Cracking", material.GetFloat(Material::CrackingProgress));
}

} // namespace

std::vector<Batch> ViewPainter::Gather(const View& view, const FloorPlan* plan) const {
    const Sight sight(view, plan);
    const auto isNear = [&](const Node& node) { return sight.Shows(node.Layer(), {node.Position(), ReachOfMotion}); };
    // Posing comes before the renderers are tested and listed, so that they are gathered in this
    // frame's pose. Animators out of sight keep their last pose.
    for (Animator* animator : Animator::AllLive()) {
        if (isNear(animator->GetNode())) animator->PoseNodes();
    }

    DrawList list;
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (sight.Shows(renderer->GetNode().Layer(), ReachOf(*renderer))) list.Add(*renderer);
    }
    for (ParticleEmitter* emitter : ParticleEmitter::AllLive()) {
        if (!isNear(emitter->GetNode())) continue;
        // Built for this eye, so it has to happen before the emitter's meshes are listed.
        emitter->BuildMeshes(view.Eye(), Quality::Current().particleShare);
        list.Add(emitter->Solids(), _debris);
        list.Add(emitter->Puffs(), _puffs);
    }
    return list.TakeSorted(view.Eye().position);
}

void ViewPainter::Paint(const Batch& batch, const View& view, const Illumination& lights, const ShadowMap* shadows) {
    const Shader shader = batch.material->GetSurface().shader;
    const ProgramVariant variant{.name = ProgramNameOf(shader),
                                 .isCracked = batch.material->GetFloat(Material::CrackingProgress) > 0,
                                 .isShadowed = shadows && shader == Shader::Lit && !batch.IsTranslucent(),
                                 .isCoarse = shader == Shader::Dirt && !Quality::Current().hasFineDirt};
    // Program::Set acts on the program in use, so the calls below rely on Prepare having put this
    // one in use.
    const gl::Program& program = _programs.Prepare(variant, batch, view.ViewProjection());
    program.Set("u_Eye", view.Eye().position);
    SetMaterial(program, *batch.material);
    lights.SetSun(program);
    lights.SetLamps(program, batch.bounds);
    // The variant is shadowed only where the map is not null, which makes this call valid.
    if (variant.isShadowed) shadows->SetOn(program);
    MeshBuffers::Draw(*batch.mesh, batch.section, InstanceCountOf(batch));
}

void ViewPainter::PaintSky(const View& view) const {
    _sky.Use();
    _sky.Set("u_ClipToWorld", glm::inverse(view.ViewProjection()));
    _sky.Set("u_Eye", view.Eye().position);
    _sky.Set("u_Night", Sky::GetMaterial()->GetFloat(Material::BlendValue));
    _sky.Set("u_Seconds", static_cast<float>(Time::SinceStart()));
    // Winding is state of the whole context, so it is set here instead of taken from the last
    // batch.
    glFrontFace(GL_CW);
    _noVertices.Draw(0, 3);
}

} // namespace underbunk
