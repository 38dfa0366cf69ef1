"""Draws .glb files roughly as the game does. Runs in Blender, through tools/art/preview."""

import argparse
import json
import sys
from math import ceil, cos, radians, sin, sqrt
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector

# Blender 3.4's importer still uses this alias, which numpy has dropped.
np.bool = bool

SKY, GROUND, LAMP = np.array([(0.62, 0.66, 0.78), (0.36, 0.31, 0.28), (0.75, 0.64, 0.48)])


def parse_arguments():
    def point(text):
        x, y, z = map(float, text.split(","))
        return Vector((-x, -z, y))

    parser = argparse.ArgumentParser(prog="tools/art/preview")
    parser.add_argument("picture", help="the PNG to write")
    parser.add_argument("models", nargs="+", metavar="FILE[:CLIP:SECONDS]")
    parser.add_argument("--eye", type=point, help="--eye=X,Y,Z shows the files together instead of as a sheet")
    parser.add_argument("--target", type=point, default="0,1,0")
    parser.add_argument("--yaw", type=float, default=30, help="how far a sheet's models are turned")
    parser.add_argument("--pitch", type=float, default=25)
    parser.add_argument("--inactive", action="store_true", help="also draws the nodes that start switched off")
    parser.add_argument("--width", type=int, default=1400)
    return parser.parse_args(sys.argv[sys.argv.index("--") + 1:])


def is_active(item):
    return not item or json.loads(item.get("node", "{}")).get("active", True) and is_active(item.parent)


def load(request, inactive):
    """The file's meshes in the pose asked for, in world space."""
    path, clip, seconds = (request.split(":") + ["", "0"])[:3]
    bpy.ops.import_scene.gltf(filepath=path)
    objects = list(bpy.context.scene.objects)
    for animation in (item.animation_data for item in objects if item.animation_data):
        actions = [track.strips[0].action for track in animation.nla_tracks if track.name.split(".")[0] == clip]
        animation.use_nla = False
        animation.action = actions[0] if actions else None
    bpy.context.scene.frame_set(round(float(seconds) * bpy.context.scene.render.fps))
    graph, meshes = bpy.context.evaluated_depsgraph_get(), []
    for item in objects:
        if item.type == "MESH" and (inactive or is_active(item)):
            meshes.append(bpy.data.meshes.new_from_object(item.evaluated_get(graph)))
            meshes[-1].transform(item.matrix_world)
    bpy.data.batch_remove(objects)
    return meshes


def read(items, field, width, dtype=np.float32):
    values = np.empty(len(items) * width, dtype)
    items.foreach_get(field, values)
    return values.reshape(-1, width)


def light(mesh, up, lamp):
    """Stores colour times occlusion times light in the attribute "Lit"."""
    mesh.calc_normals_split()
    normals, layer = read(mesh.loops, "normal", 3), mesh.color_attributes[0]
    colors = read(layer.data, "color", 4)
    if layer.domain == "POINT":
        colors = colors[read(mesh.loops, "vertex_index", 1, np.int32)[:, 0]]
    ambient = GROUND + (SKY - GROUND) * (normals @ up * 0.5 + 0.5)[:, None]
    colors[:, :3] *= colors[:, 3:] * (ambient + LAMP * (normals @ lamp).clip(0)[:, None])
    mesh.color_attributes.new("Lit", "FLOAT_COLOR", "CORNER").data.foreach_set("color", colors.ravel())


def unlit(material):
    """Shows "Lit" and the glow as they are. Back faces vanish, as in the game."""
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    glow = next(node for node in nodes if node.type == "BSDF_PRINCIPLED").inputs["Emission"].default_value[:3]
    nodes.clear()
    kinds = "Attribute", "VectorMath", "NewGeometry", "Math", "BsdfTransparent", "MixShader", "OutputMaterial"
    lit, total, geometry, hidden, clear, blend, output = (nodes.new("ShaderNode" + kind) for kind in kinds)
    lit.attribute_name, total.inputs[1].default_value = "Lit", glow
    hidden.operation, hidden.inputs[1].default_value = "MAXIMUM", 0.6 if material.blend_method == "BLEND" else 0
    hidden.inputs[0].default_value = 0
    if material.use_backface_culling:
        link(geometry.outputs["Backfacing"], hidden.inputs[0])
    link(lit.outputs["Color"], total.inputs[0])
    link(hidden.outputs[0], blend.inputs[0])
    link(total.outputs[0], blend.inputs[1])
    link(clear.outputs[0], blend.inputs[2])
    link(blend.outputs[0], output.inputs[0])
    material.cycles.sample_as_light = False


def show(data, matrix):
    item = bpy.data.objects.new(data.name, data)
    item.matrix_world = matrix
    bpy.context.scene.collection.objects.link(item)
    return item


def label(words):
    text = bpy.data.curves.new("Label", "FONT")
    text.body, text.size, text.align_x = words, 0.085, "CENTER"
    ink = bpy.data.materials.new("Ink")
    ink.use_nodes = True
    ink.node_tree.nodes["Principled BSDF"].inputs["Emission"].default_value = (1, 1, 1, 1)
    text.materials.append(ink)
    return text


def lay_out_sheet(models, camera, options):
    """Fits each model into a labelled square. Returns the picture's height over its width."""
    columns = ceil(sqrt(len(models) * 1.4))
    rows = ceil(len(models) / columns)
    turn = Matrix.Rotation(radians(options.pitch - 90), 4, "X") @ Matrix.Rotation(radians(options.yaw), 4, "Z")
    for number, (request, meshes) in enumerate(models):
        points = np.vstack([read(mesh.vertices, "co", 3) for mesh in meshes]) @ np.array(turn.to_3x3()).T
        low, high = Vector(points.min(0)), Vector(points.max(0))
        cell = Matrix.Translation((number % columns - (columns - 1) / 2, (rows - 1) / 2 - number // columns, 0))
        fit = Matrix.Scale(0.82 / max((high - low).xy), 4) @ Matrix.Translation((low + high) / -2)
        for mesh in meshes:
            show(mesh, cell @ fit @ turn)
        show(label(Path(request).name.replace(".glb", "")), cell @ Matrix.Translation((0, -0.49, 5)))
    camera.data.type, camera.data.ortho_scale, camera.location = "ORTHO", columns, (0, 0, 20)
    return rows / columns


def lay_out_view(models, camera, options):
    for _, meshes in models:
        for mesh in meshes:
            show(mesh, Matrix())
    camera.data.sensor_fit, camera.data.angle_y, camera.data.clip_start = "VERTICAL", radians(62), 0.02
    camera.location = options.eye
    camera.rotation_euler = (options.target - options.eye).to_track_quat("-Z", "Y").to_euler()
    return 9 / 16


def render(camera, options, aspect):
    scene = bpy.context.scene
    scene.camera, scene.world = camera, bpy.data.worlds.new("Backdrop")
    scene.world.color = (0.12, 0.14, 0.18)
    scene.render.engine, scene.view_settings.view_transform = "CYCLES", "Standard"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = 4, 0, False
    scene.cycles.transparent_max_bounces, scene.cycles.filter_width = 32, 1.0
    scene.render.resolution_x, scene.render.resolution_y = options.width, round(options.width * aspect)
    scene.render.filepath = str(Path(options.picture).resolve())
    bpy.ops.render.render(write_still=True)


def main():
    options = parse_arguments()
    bpy.ops.wm.read_factory_settings(use_empty=True)
    models = [(request, load(request, options.inactive)) for request in options.models]
    bearing = radians(options.yaw - 55)
    lamp = np.array(Vector((-sin(bearing), -cos(bearing), 1.2)).normalized())
    for _, meshes in models:
        for mesh in meshes:
            light(mesh, np.array((0, 0, 1)), lamp)
    for material in bpy.data.materials:
        unlit(material)
    camera = show(bpy.data.cameras.new("Camera"), Matrix())
    render(camera, options, (lay_out_sheet if options.eye is None else lay_out_view)(models, camera, options))


main()
