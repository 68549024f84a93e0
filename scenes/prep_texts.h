#pragma once
// What the friends say on the preparation screen, and the ending's captions.
#include <array>
#include <string_view>

#include "state/enums.h"

namespace preptexts {

// Three lines per friend in eChar order: low stamina (0-1), middle (2-4), high (5-6).
inline constexpr std::array<std::array<std::string_view, 3>, kCharCount> dialogLines{{
    // me: the owner, cheerful and a little bossy
    {"呼……店长也是会累的，今天就让我歇一歇吧。", "客人越来越多啦！大家手脚麻利点，跟上我的节奏！",
     "精神满满！今天都听我指挥，一起把节日蛋糕做出来！"},
    // ora: quick, chatty, always on the move
    {"跑、跑不动了……小橘的腿今天要罢工啦……", "送餐、收盘、再送餐！忙是忙，我还能再跑好几圈！",
     "快快快，让我出门吧！我知道哪条街的糖果最甜，马上回来！"},
    // pem: calm and dreamy
    {"好困呀……我梦见自己变成一球薄荷冰淇淋，慢慢化掉了……", "慢慢来就好。冰淇淋急不得，心情也是。",
     "今天的风凉凉的，很适合去找新口味的冰淇淋呢。"},
    // tuv: steady, a careful planner
    {"体力不够了。按照计划，我今天应该好好休息。",
     "今天的工作量刚刚好，明天的步骤我已经写在本子上了。",
     "状态很好。照我的计划，蛋糕节之前曲奇一定够用。"},
    // nisa: shy, precise, secretly proud of her work
    {"那个……我有点累了，可以让我安静地坐一会儿吗？",
     "巧克力要调到三十一度才有光泽……我、我会小心的。",
     "今天的巧克力……是我做过最漂亮的。嗯，只是随便说说。"},
    // kado: warm and sleepy, loves naps
    {"呼噜……再睡五分钟……不，五个小时……", "奶油打发好啦，忙完这阵，我要在沙发上眯一会儿。",
     "睡饱啦！今天的奶油会像云朵一样又软又甜哦。"},
}};

// The ending's caption by the number of cake tiers: none, one, two, three.
inline constexpr std::array<std::string_view, 4> endingCaptions{
    "蛋糕节到了，可我们的蛋糕还没能做出来……没关系，明年再一起努力吧！",
    "一层的小蛋糕端上了节日的餐桌！小小的，却装满了大家的心意。",
    "两层蛋糕在蛋糕节上亮相啦！客人们都围过来夸它好看。",
    "三层的大蛋糕闪亮登场！大家的努力，换来了蛋糕节上最棒的蛋糕！",
};

}  // namespace preptexts
