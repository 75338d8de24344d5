"""Every generated picture, by family. A family is one module of this folder
whose ASSETS list holds Asset entries; DATA names the description files under
assets/art/ that the module reads (the build re-runs a family when they change).
"""
import importlib
import os

FAMILIES = ["world", "illust", "boot", "menu", "tutorial", "widgets", "battleui", "effects", "storyui"]

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))


class Asset:
    """kind "sprite": build() returns a Doc; kind "sheet": a list of Pieces."""

    def __init__(self, path, kind, build, about):
        self.path, self.kind, self.build, self.about = path, kind, build, about


def family(name):
    return importlib.import_module(name)


def all_assets():
    for name in FAMILIES:
        for a in family(name).ASSETS:
            yield name, a


def find(path):
    for name, a in all_assets():
        if a.path == path:
            return name, a
    raise KeyError(path)


def data_path(rel):
    return os.path.join(ART, rel)
