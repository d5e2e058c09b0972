// The translation unit the shared precompiled header is made for (cmake/PrecompiledHeaders.cmake).
