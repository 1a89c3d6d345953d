# Sourced by the build scripts: compiler cache and parallelism.
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A base directory makes cached objects reusable from a clone in another folder.
export CCACHE_BASEDIR="$repo_root"
export CCACHE_NOHASHDIR=true
# Precompiled headers are cacheable only with these sloppiness settings.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
jobs=$(nproc)
cmake_common=(-G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
