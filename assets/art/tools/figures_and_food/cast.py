"""The six friends: colours, hair, faces and the accessory that fits each temperament."""

APRON = "#fff6ea"

FRIENDS = {
    # the owner: cheerful and a little bossy, ribbon bow and a strawberry clip, a star pocket
    "me": dict(colour="#ff7fa0", skin="#ffe0c8", hair="#8c4b3a", hair_style="bob_bunches",
               tie="#ff5c86", hat="strawberry_bow", hat_color="#ff5c86", eyes="open", mouth="grin",
               brows="bold",
               outfit=dict(kind="dress", top="#ff8fab", apron=APRON, accent="#ff4f6a", pocket="star",
                           shoes="#c2506a", socks="#fffaf2")),
    # quick and chatty: spiky ginger hair, sweatband, shorts and sneakers
    "ora": dict(colour="#ff9a3c", skin="#ffd9b8", hair="#c4582a", hair_style="spiky",
                hat="headband", hat_color="#ff8a2a", eyes="sparkle", mouth="grin", brows="soft",
                outfit=dict(kind="shirt", top="#ffa048", pants="#a0684a", apron=APRON, accent="#ff8a2a",
                            pocket="circle", shoes="#ff7a2a", socks="#fffaf2")),
    # calm and dreamy: long lilac waves under a mint beret, half-closed eyes
    "pem": dict(colour="#6fd0a8", skin="#ffe6d4", hair="#cdb6e4", hair_style="long_wavy",
                hat="beret", hat_color="#5cc49c", eyes="dreamy", mouth="small", brows="high",
                outfit=dict(kind="dress", top="#86dcb8", apron=APRON, accent="#4cb98c", pocket="drop",
                            shoes="#5a9c84", socks="#eafff4")),
    # the careful planner: neat parting, round glasses, a pencil behind the ear, bow tie
    "tuv": dict(colour="#d29a5c", skin="#f2c9a0", hair="#6b4430", hair_style="neat_part",
                hat="pencil", eyes="open", mouth="smile", brows="soft", glasses=True,
                outfit=dict(kind="shirt", top="#dcaa6e", pants="#8a5a3a", long_pants=True, apron=APRON,
                            accent="#b97a3e", pocket="square", shoes="#6b4430", bowtie="#b8743a")),
    # shy and precise: straight dark hair with blunt bangs, a small ribbon, a big blush
    "nisa": dict(colour="#9a5a86", skin="#ffe4d2", hair="#4a2e44", hair_style="straight_long",
                 hat="ribbon", hat_color="#c86aa0", eyes="shy", mouth="small", brows="worried",
                 blush="big",
                 outfit=dict(kind="dress", top="#a8689a", apron=APRON, accent="#7a3a66", pocket="heart",
                             shoes="#6a3a5a", socks="#fff4fa")),
    # warm and sleepy: fluffy curls under a drooping nightcap, eyes nearly shut
    "kado": dict(colour="#ffd24a", skin="#ffdcbc", hair="#b07848", hair_style="curls",
                 hat="nightcap", hat_color="#ffd45c", eyes="sleepy", mouth="cat", brows="soft",
                 outfit=dict(kind="shirt", top="#ffd966", pants="#c8945a", long_pants=True, apron=APRON,
                             accent="#f2b630", pocket="moon", shoes="#9a6a40")),
}

ORDER = ["me", "ora", "pem", "tuv", "nisa", "kado"]
