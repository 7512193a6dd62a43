"""The compiled module of the Python package heatmass, built by the project's
CMake build: pyproject.toml declares the package, this file only says how its
extension heatmass._core is made.  The version is the project's, from
CMakeLists.txt.

Configures the tree in the build folder setuptools gives (without tests or
benchmarks, for the interpreter that runs this), builds the target
heatmass_python and copies the module to where setuptools packs it.
CMAKE_BUILD_PARALLEL_LEVEL sets the jobs of the build (the processors by
default).
"""
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent


def project_version():
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(\s*\w+\s+VERSION\s+([0-9.]+)", text).group(1)


class cmake_build_ext(build_ext):
    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DBUILD_TESTING=OFF", "-DSUITE_BENCHMARKS=OFF", f"-DPython_EXECUTABLE={sys.executable}"],
                       check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", str(build), "--target", "heatmass_python", "--parallel", jobs],
                       check=True)
        built = next((build / "python" / "heatmass").glob("_core*"))
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(version=project_version(), ext_modules=[Extension("heatmass._core", sources=[])],
      cmdclass={"build_ext": cmake_build_ext})
