# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of the render area.
target_sources(engine PRIVATE
  src/render/BackdropComposer.cpp
  src/render/Camera.cpp
  src/render/CameraConfiner.cpp
  src/render/CameraNoise.cpp
  src/render/FollowCamera.cpp
  src/render/Letterbox.cpp
  src/render/NullRenderBackend.cpp
  src/render/PictureHeader.cpp
  src/render/RendererChoice.cpp
  src/render/ScaledCopyClip.cpp
  src/render/RenderSystem.cpp
  src/render/SdlRenderBackend.cpp
  src/render/RasterCache.cpp
  src/render/Sprite.cpp
  src/render/SpriteImage.cpp
  src/render/SpriteLibrary.cpp
  src/render/SpriteRasterizer.cpp
  src/render/SpriteRenderer.cpp
  src/render/StaticLayerComposer.cpp
  src/render/TextureStore.cpp
  src/render/TintedBlend.cpp
)
