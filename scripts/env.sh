# Sourced by the build scripts: compiler cache and parallelism.
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A base directory makes cached objects reusable from a clone in another folder.
export CCACHE_BASEDIR="$repo_root"
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
jobs=$(nproc)
cmake_common=(-G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
