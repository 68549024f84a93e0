"""Customer looks (not the six friends): ages, hair, clothes and skin tones."""

CUSTOMERS = [
    # young woman with a honey bun and a flower
    dict(skin="#ffe2cc", hair="#e0b060", hair_style="bun_top", tie="#ff8fab", hat="flower",
         hat_color="#ffffff", eyes="open", mouth="smile", brows="soft", scale=0.94,
         outfit=dict(kind="dress", top="#8fb8ff", shoes="#5a6a9a", socks="#ffffff", buttons="#ffffff")),
    # grandfather in a cardigan, moustache and a shiny head
    dict(skin="#f0c8a8", hair="#d8d4d0", hair_style="bald_ring", eyes="dot", moustache="#ece8e4",
         brows="thick", wrinkles=True, scale=0.92,
         outfit=dict(kind="shirt", top="#fff2dc", jacket="#9aa86a", pants="#7a6a5a", long_pants=True,
                     shoes="#5a4a3a")),
    # a kid in a red cap and shorts
    dict(skin="#c98e62", hair="#3a2a22", hair_style="cap_short", hat="cap", hat_color="#ff6a5a",
         eyes="sparkle", mouth="grin", scale=0.78,
         outfit=dict(kind="shirt", top="#6ab0e8", pants="#4a6a9a", shoes="#ff6a5a", socks="#ffffff",
                     pocket_front=True)),
    # office worker in a suit and tie
    dict(skin="#e8b890", hair="#2e2420", hair_style="neat_part", eyes="open", mouth="flat", brows="bold",
         scale=0.97,
         outfit=dict(kind="shirt", top="#f4f6fa", jacket="#5a6a88", tie="#d8504a", pants="#4a5670",
                     long_pants=True, shoes="#3a3030")),
    # grandmother with silver curls, glasses and pearls
    dict(skin="#ffe0cc", hair="#e8e4ec", hair_style="curls", eyes="open", mouth="smile", glasses=True,
         glasses_color="#a0705a", wrinkles=True, scale=0.9,
         outfit=dict(kind="dress", top="#c8a0d8", necklace="#fffaf2", shoes="#8a5a6a", socks="#f4e8f0")),
    # teenager with a big puff of hair, headphones and a hoodie
    dict(skin="#8a5a3c", hair="#2e2220", hair_style="afro_puff", hat="headphones", hat_color="#ff6a8a",
         eyes="open", mouth="smile", scale=0.95,
         outfit=dict(kind="shirt", top="#7ac8c0", hood=True, pants="#3e4a6a", long_pants=True,
                     shoes="#f4f4f4")),
    # woman with long straight hair and a brick-red dress
    dict(skin="#b07850", hair="#2a1e1a", hair_style="straight_long", hat="flower", hat_color="#ffd24a",
         eyes="open", mouth="smile", brows="soft", scale=0.96,
         outfit=dict(kind="dress", top="#d8705a", shoes="#6a3a2a", socks="#fff4ea", buttons="#fff4ea")),
    # student with spiky fair hair in a green jacket
    dict(skin="#ffd8bc", hair="#e8c070", hair_style="spiky", eyes="open", mouth="grin", brows="soft",
         scale=0.96,
         outfit=dict(kind="shirt", top="#fffaf2", jacket="#6aa870", pants="#5a4a3a", long_pants=True,
                     shoes="#d8504a")),
]
