#pragma once

#include <SDL.h>

#include "platform/owned.h"

namespace tessaly {

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
/// A shared library, from `SDL_LoadObject`.
using OwnedLibrary = Owned<void, SDL_UnloadObject>;

/// Of every surface and texture here: what drivers and window systems take without converting. Not premultiplied,
/// because the software renderer cannot blend that.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

inline OwnedSurface makeSurface(int width, int height, Uint32 format = kPixelFormat) {
  return OwnedSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

/// An empty texture that is filtered when it is scaled or turned.
inline OwnedTexture makeTexture(SDL_Renderer& renderer, int width, int height, Uint32 format = kPixelFormat,
                                SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) {
  OwnedTexture texture(SDL_CreateTexture(&renderer, format, access, width, height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace tessaly
