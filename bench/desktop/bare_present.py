"""The reference for idle cost: a bare SDL program that clears and presents a 1280 x 720
window 60 times a second, paced by sleeping, as the game paces its frames.

  bare_present.py SECONDS [--software]

--software draws with SDL's software renderer straight into the window's pixels (what the game
does on a display without a GPU) instead of the accelerated renderer."""
import ctypes
import ctypes.util
import sys
import time

sdl = ctypes.CDLL(ctypes.util.find_library("SDL2") or "libSDL2-2.0.so.0", mode=ctypes.RTLD_GLOBAL)
# Looked up in the global scope, so that a preloaded present probe sees the frames.
present = ctypes.CDLL(None).SDL_RenderPresent
present.argtypes = [ctypes.c_void_p]
sdl.SDL_CreateWindow.restype = ctypes.c_void_p
sdl.SDL_CreateWindow.argtypes = [ctypes.c_char_p] + [ctypes.c_int] * 4 + [ctypes.c_uint32]
sdl.SDL_CreateRenderer.restype = ctypes.c_void_p
sdl.SDL_CreateRenderer.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint32]
for name in ("SDL_RenderClear", "SDL_RenderPresent"):
    getattr(sdl, name).argtypes = [ctypes.c_void_p]
sdl.SDL_SetRenderDrawColor.argtypes = [ctypes.c_void_p] + [ctypes.c_uint8] * 4

SDL_INIT_VIDEO = 0x20
CENTRED = 0x2FFF0000
RESIZABLE = 0x20
ACCELERATED, PRESENTVSYNC = 0x2, 0x4

SOFTWARE = 0x1
software = "--software" in sys.argv[1:]
if software:
    sdl.SDL_SetHint.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_SetHint(b"SDL_FRAMEBUFFER_ACCELERATION", b"0")

if sdl.SDL_Init(SDL_INIT_VIDEO) != 0:
    sys.exit("SDL could not start")
window = sdl.SDL_CreateWindow(b"bare", CENTRED, CENTRED, 1280, 720, RESIZABLE)
renderer = sdl.SDL_CreateRenderer(window, -1, SOFTWARE if software else ACCELERATED | PRESENTVSYNC)
event = ctypes.create_string_buffer(64)
numbers = [a for a in sys.argv[1:] if not a.startswith("--")]
seconds = float(numbers[0]) if numbers else 30.0
end = time.monotonic() + seconds
due = time.monotonic()
while time.monotonic() < end:
    while sdl.SDL_PollEvent(event):
        pass
    sdl.SDL_SetRenderDrawColor(renderer, 40, 30, 30, 255)
    sdl.SDL_RenderClear(renderer)
    present(renderer)
    due += 1 / 60
    time.sleep(max(0.0, due - time.monotonic()))
