#pragma once

#include <string_view>

namespace kalvor {

// What an elite enemy draws its talents from.
inline constexpr std::string_view kEliteTalents[] = {"臂力卓绝", "根骨卓绝", "身法卓绝", "霸道真气", "二重唱",
                                                     "金刚铁骨", "浴火涅槃", "天才",     "心宽体胖", "不死不休",
                                                     "天人合一", "真气护体", "火焰刀法", "毒术"};

// These join the pool at the highest difficulty.
inline constexpr std::string_view kRareEliteTalents[] = {"九阳之体", "血海魔功", "金刚不坏", "背水一战", "一线生机",
                                                         "先发制人", "迅疾如风", "生生不息", "双喜临门"};

}  // namespace kalvor
