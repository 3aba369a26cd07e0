// Generated from the game's dialog texts; edit the rows only together with their callers.
#include "game/ui/DialogContent.h"

#include "game/ui/DialogContentBuilder.h"

using B = DialogContentBuilder;

// Each row holds a number, the text and an optional DialogContentBuilder member function. The
// numbers used are 0 and 1, the two kinds for which DialogButtons::add makes buttons. Adjacent
// string literals join into one, so a text split over source lines has no break unless it contains
// \n. Too many rows for kRowCount fail to compile, but too few compile and leave zeroed rows at
// the end.
const DialogData DialogContent::kRows[DialogContent::kRowCount] = {
    {1, "<red>あら塩(並)\nたまごが早くゆで上がるよ\n（ゆでてるたまごに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 0 kSaltSpeed
    {1,
     "<red>あら塩(大盛)\nたまごがかなり早くゆで上がるよ\n（２４時間、なべに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 1 kSaltSpeedL
    {1, "<red>くさらずの塩(並)\nたまごが腐りにくくなるよ\n（ゆでてるたまごに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 2 kSaltNotRot
    {1, "<red>くさらずの塩(大盛)\nたまごが腐らなくなるよ\n（２４時間、なべに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 3 kSaltNotRotL
    {1,
     "<red>黄金の塩(並)\n金のたまごが５倍出やすくなるよ\n（ゆでてるたまごに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 4 kSaltGold
    {1,
     "<red>黄金の塩(大盛)"
     "\n金のたまごが１０倍出やすくなるよ\n（２４時間、なべに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 5 kSaltGoldL
    {1,
     "<red>おしらせの塩(並)"
     "\nたまごがゆで上がると通知がくるよ\n（ゆでてるたまごに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 6 kSaltInfo
    {1,
     "<red>おしらせの塩(大盛)"
     "\nたまごがゆで上がると通知がくるよ\n（２４時間、なべに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 7 kSaltInfoL
    {1, "<red>ふっかつの塩(並)\nくさったたまごがよみがえるよ\n　\nこの塩を使いますか？",
     nullptr},  // 8 kSaltRevive
    {1, "<red>くさった塩(並)\nたまごが腐りやすくなるよ\n（ゆでてるたまごに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 9 kSaltRot
    {1, "<red>くさった塩(大盛)\nたまごが腐りやすくなるよ\n（２４時間、なべに効果）\n　\nこの塩を使いますか？",
     nullptr},  // 10 kSaltRotL
    {0, "水面のアヒルをタッチすると\n楽しい<red>ミニゲーム<default>が遊べるよ♪",
     nullptr},                                                               // 11 kMiniGameHint
    {0, "タッチしてみよう！", nullptr},                                      // 12 kTouchPrompt
    {0, "すでに効果がかかってるよ。", nullptr},                              // 13 kSaltAlreadyActive
    {0, "「くさらずの塩」と「くさった塩」は\n同時に使えません。", nullptr},  // 14 kSaltNotRotWithRot
    {0, "いま使っても効果がないよ。", nullptr},                              // 15 kSaltNoEffectNow
    {0, "先にたまごを入れよう。", nullptr},                                  // 16 kPutEggFirst
    {1, "これはまだ、生たまごです。\nすててもよろしいですか？", nullptr},    // 17 kThrowRawEgg
    {1, "たまごが腐っています。\nすててもよろしいですか？\n",
     &B::addRotHintProgress},  // 18 kThrowRotEggProgress
    {1, "たまごが腐っています。\nすててもよろしいですか？\n", &B::addRotHintUraPot},  // 19 kThrowRotEggUraPot
    {1, "たまごが腐っています。\n\nカラをむきますか？", nullptr},                     // 20 kPeelRotEgg
    {0,
     "<red>わくわくルーレット<default>"
     "を回すには\nネットワーク接続が必要だよ。\n\n電波のいいとこりに移動してから\n試してみてね。",
     nullptr},                                       // 21 kRouletteNeedsNetwork
    {0, "ぎゃー！\nたまごが腐ってるー！", nullptr},  // 22 kRotEggShock
    {0, "腐ったたまごのカラをむくには\nゲームを進めて\n<red>「裏なべ」<default>を手に入れよう！",
     nullptr},  // 23 kRotEggNeedUraPot
    {0, "左下の塩のボタンをタッチして\n<red>「ふっかつの塩」<default>を使えば\n復活させることもできるよ♪",
     nullptr},  // 24 kRotEggReviveSalt
    {0, "<red>「おしらせの塩」<default>を使えば\nゆで上がりに通知がくるから\nさらに安心！",
     nullptr},  // 25 kInfoSaltHint
    {0, "ここでは  　　 や 　　 で\n便利なアイテムを買ったりできるよ。",
     &B::addShopIntroIcons},  // 26 kShopIntro
    {0, "<red>アイテム<default>や<red>強化<default>を利用して\n上手にたまごをゆでよう！",
     nullptr},                                                                         // 27 kShopItemsHint
    {0, "下のメニューをタッチして\n売り場を回ってみてね。", nullptr},                  // 28 kShopMenuHint
    {0, "ここでは、色んな効果のある\n<red>「あら塩」<default>が買えるよ。", nullptr},  // 29 kShopSaltIntro
    {0, "たまごを早くゆでたり\nゆで上がりに<red>通知<default>を出したり\n便利な塩がいっぱい。",
     nullptr},                                                                          // 30 kShopSaltHint
    {0, "ここでは、　　　を買ったり\n　　　に変換できるよ。", &B::addBillShopIcons},    // 31 kShopBillIntro
    {0, "<red>札束を無料で入手<default>もできるので\nぜひ利用してください♪", nullptr},  // 32 kShopFreeBills
    {0, "ゲームをアンインストールすると\n　　は無くなるから注意してね。",
     &B::addUninstallBill},  // 33 kShopBillUninstall
    {0, "ここでは、設備を<red>強化<default>したり\n便利な<red>爆弾<default>が買えるよ。",
     nullptr},  // 34 kShopEquipIntro
    {0, "腐ったむっぼを収集できる\n<red>「裏なべ」<default>はゲームを進めると\n入荷されるのでお楽しみに♪",
     nullptr},                                                                         // 35 kShopUraPotHint
    {0, "ここでは、端末に保存できる\n素敵な<red>壁紙<default>が買えるよ。", nullptr},  // 36 kShopWallIntro
    {0, "購入した壁紙は\n「そのた」内の<red>「壁紙ギャラリー」<default>で\n確認しよう。",
     nullptr},                                        // 37 kShopWallGallery
    {1, "\n\nに交換しますか？", &B::addExchange50},   // 38 kExchange50
    {1, "\n\nに交換しますか？", &B::addExchange100},  // 39 kExchange100
    {1, "\n\nに交換しますか？", &B::addExchange250},  // 40 kExchange250
    {1, "\n\nに交換しますか？", &B::addExchange500},  // 41 kExchange500
    {0, "「歓迎」なべのむっぼたまごを\n<red>６<default>個集めると入荷されるよ。",
     nullptr},                                                     // 42 kPotArrivalWelcome
    {0, "ゲームを進めていくと\n入荷されるよ。", nullptr},          // 43 kPotArrivalLater
    {0, "購入しました！\n\n「なべ」画面で確認しよう。", nullptr},  // 44 kPotBought
    {0, "このなべは取得済みです。", nullptr},                      // 45 kPotOwned
    {0, "「そのた」内の「ギャラリー」と\n端末のギャラリーに\n壁紙を追加しました！",
     nullptr},                                                                     // 46 kWallAdded
    {1, "端末のギャラリーに\n壁紙を保存しますか？", nullptr},                      // 47 kWallSaveAsk
    {0, "保存しました！", nullptr},                                                // 48 kWallSaved
    {1, "を購入しますか？", nullptr},                                              // 49 kBuyAsk
    {0, "これ以上もてません。", nullptr},                                          // 50 kCannotHoldMore
    {0, "９９９個までしか持てません。", nullptr},                                  // 51 kHoldLimit999
    {0, "購入しました！", nullptr},                                                // 52 kBought
    {0, "　　　を<red>１００束<default>購入しました！", &B::addBillBundle},        // 53 kBills100Bought
    {0, "　　　を<red>２５０束<default>購入しました！", &B::addBillBundle},        // 54 kBills250Bought
    {0, "　　　を<red>７００束<default>購入しました！", &B::addBillBundle},        // 55 kBills700Bought
    {0, "　　　を<red>１０００束<default>購入しました！", &B::addBillBundle1000},  // 56 kBills1000Bought
    {0, "購入しました！\n\nカラむきの時にアイコンを\nタッチしてね。", nullptr},    // 57 kBombBought
    {0, "購入できませんでした。\nしばらく経ってから\nもう一度お試しください。",
     nullptr},                                                          // 58 kPurchaseFailed
    {0, "交換しました！", nullptr},                                     // 59 kExchanged
    {0, "　　が足りません。", &B::addCoinShort},                        // 60 kCoinsShort
    {0, "　　が足りません。", &B::addBillShort},                        // 61 kBillsShort
    {1, "　　を使用して\n\n火力を強化しますか？", &B::addPowerUpBill},  // 62 kPowerUpAsk
    {0, "火力を強化しました！", nullptr},                               // 63 kPowerUpDone
    {0,
     "【ご注意】\n通信状況によっては札束の獲得までに\nお時間がかかる場合がございます\n（獲得はできますのでご"
     "安心ください）",
     nullptr},                                                                        // 64 kOfferWallNotice
    {0, "<red>札束%dを獲得しました！", nullptr},                                      // 65 kOfferWallBills
    {0, "ほら、さっき生まれた\n<red>むっぼたまご<default>だよ\nうまそー♪", nullptr},  // 66 kPotTutorialBorn
    {0, "タッチして\nプロフィールを見てみようよ", nullptr},                      // 67 kPotTutorialProfile
    {0, "むっぼを集めていくと\n<red>新しいなべ<default>がもらえるよ", nullptr},  // 68 kPotTutorialNewPot
    {0, "なべが<red>満タン<default>になったら\n<red>札束<default>がもらえるとか！",
     nullptr},                                                                   // 69 kPotTutorialFull
    {0, "どんどん たまご ゆでよー！", nullptr},                                  // 70 kPotTutorialBoilOn
    {0, "アップデートでなべを追加するよ！\n今後の展開をお楽しみに！", nullptr},  // 71 kPotUpdateComing
    {0, "続報は Twitter、Facebook の\n公式ページでチェックしよう！", nullptr},   // 72 kPotNewsPages
    {0, "このなべのむっぼたまごを\n　種類集めると\n新しいなべが手に入るよ。", nullptr},  // 73 kPotCollectHint
    {0, "ゲームを進めていくと\nお店に入荷されるよ。", nullptr},                          // 74 kPotShopLater
    {0,
     "このなべのむっぼたまごを\n<red>６<default>種類集めると\n腐ったむっぼたまごを仕込める\n<red>裏なべ<"
     "default>がゲットできるよ！",
     nullptr},  // 75 kPotUraHint
    {0, "今後のアップデートで\nさらに楽しいなべが追加されるよ。\nご期待ください！！",
     nullptr},  // 76 kPotMoreComing
    {1, "今ゆでているたまごは\nすべて無くなってしまいます。\nよろしいですか？", nullptr},  // 77 kPotChangeAsk
    {0, "新しいなべを使うと\n今までと違う\nむっぼたまごが作れるよ。", nullptr},            // 78 kPotNewEggs
    {0, "また、なべのむっぼたまごを\n全て集めると　　　ゲット！",
     &B::addPotCompleteBill},                                                 // 79 kPotCompleteBills
    {0, "どんどん作って\nコンプリートをめざそう！", nullptr},                 // 80 kPotComplete
    {0, "そして…\nここまで遊んでくれたお礼に\n素敵なプレゼント！", nullptr},  // 81 kPotPresent
    {0, "<red>からむき爆弾ｘ２０\n\nを手に入れました！", nullptr},            // 82 kPotPresentBombs
    {0, "カラむきの時に\nアイコンをタッチしてね。", nullptr},                 // 83 kPotBombHint
    {0, "腐ったむっぼたまごを\nコレクションできる\n<red>「裏なべ」<default>をゲット！！",
     nullptr},  // 84 kPotUraGot
    {0, "腐ったたまごのカラをむいて\nむっぼたまごの新たな一面を\nお楽しみください！",
     nullptr},                                                          // 85 kPotUraPeel
    {0, "次からの裏なべは\n<red>おみせ<default>で買ってね♪", nullptr},  // 86 kPotUraShop
    {0, "<red>「表なべ」<default>と<red>「裏なべ」<default>は\n下にあるボタンで切り替えよう。",
     nullptr},  // 87 kPotSideSwitch
    {0, "投稿機能を利用するには\nTwitterクライアントアプリを\n端末にインストールしてね。",
     nullptr},  // 88 kTwitterAppMissing
    {0, "投稿機能を利用するには\n公式Lineアプリを\n端末にインストールしてね。",
     nullptr},  // 89 kLineAppMissing
    {0, "スクリーンショットの撮影に失敗しました。\nもう一度お試しください。",
     nullptr},                                                     // 90 kScreenshotFailed
    {0, "投稿しました。", nullptr},                                // 91 kPosted
    {1, "フロアを追加しますか？", nullptr},                        // 92 kFloorAddAsk
    {1, "\n\nフロアを追加しますか？", nullptr},                    // 93 kFloorAddAskIcons
    {1, "<red>とうもろこし<default>を\n使いますか？", nullptr},    // 94 kFoodCorn
    {1, "<red>ごはん<default>を\n使いますか？", nullptr},          // 95 kFoodRice
    {1, "<red>てんどん<default>を\n使いますか？", nullptr},        // 96 kFoodTendon
    {1, "<red>キャンディ<default>を\n使いますか？", nullptr},      // 97 kFoodCandy
    {1, "<red>ドーナツ<default>を\n使いますか？", nullptr},        // 98 kFoodDonut
    {1, "<red>ぜ〜たくケーキ<default>を\n使いますか？", nullptr},  // 99 kFoodCake
    {1, "<red>とうもろこし<default>が\nひとつもないよ～。\n\n今すぐ買いに行く？",
     nullptr},                                                                         // 100 kFoodCornNone
    {1, "<red>ごはん<default>が\nひとつもないよ～。\n\n今すぐ買いに行く？", nullptr},  // 101 kFoodRiceNone
    {1, "<red>てんどん<default>が\nひとつもないよ～。\n\n今すぐ買いに行く？",
     nullptr},  // 102 kFoodTendonNone
    {1, "<red>キャンディ<default>が\nひとつもないよ～。\n\n今すぐ買いに行く？",
     nullptr},                                                                           // 103 kFoodCandyNone
    {1, "<red>ドーナツ<default>が\nひとつもないよ～。\n\n今すぐ買いに行く？", nullptr},  // 104 kFoodDonutNone
    {1, "<red>ぜ〜たくケーキ<default>が\nひとつもないよ～。\n\n今すぐ買いに行く？",
     nullptr},                                                                     // 105 kFoodCakeNone
    {1, "たまごが溜まった時の通知を\n<red>オン<default>にしますか？", nullptr},    // 106 kFarmNoticeOnAsk
    {1, "たまごが溜まった時の通知を\n<red>オフ<default>にしますか？", nullptr},    // 107 kFarmNoticeOffAsk
    {0, "ほらほら！\nいっぱい産んでる！", nullptr},                                // 108 kFarmTutorialLaying
    {0, "<red>収穫ハンド<default>で\nたまごをとってみなよ", nullptr},              // 109 kFarmTutorialHand
    {0, "やるね～！\nこの調子で やってくといいよ", nullptr},                       // 110 kFarmTutorialWell
    {0, "他のたまごも あげるから\nあとで ゆでてみてね♪", nullptr},                 // 111 kFarmTutorialEggs
    {0, "<red>フロア<default>を追加すれば\nもっとにわとりを増やせるよ", nullptr},  // 112 kFarmTutorialFloor
    {0, "１フロアに入るにわとりは\n<red>５羽<default>までだよ", nullptr},          // 113 kFarmTutorialFive
    {0, "さっそく雇ってみよう♪\n\nフロアをタッチ！", nullptr},                     // 114 kFarmTutorialHire
    {0, "よーし　おっけー！", nullptr},                                            // 115 kFarmTutorialOk
    {0, "ちなみに金色の<red>せれぶ<default>は\n特殊な<red>黄金たまご<default>を産むらしいよ",
     nullptr},  // 116 kFarmTutorialCeleb
    {0, "他にも<red>虹色たまご<default>っていう\n奇跡のたまごがあるとか…",
     nullptr},                                                         // 117 kFarmTutorialRainbow
    {0, "がんばって収穫していれば\nいつか手に入るかもね！", nullptr},  // 118 kFarmTutorialKeepGoing
    {0, "<red>通知<default>を<red>ON<default>にしとけば\nたまごが溜まったときに\nお知らせがくるよ",
     nullptr},                                                                   // 119 kFarmTutorialNotice
    {0, "たまごが溜まった時の通知を\n<red>オン<default>にしますか？", nullptr},  // 120 kFarmTutorialNoticeOn
    {0, "よくできたね～\nお疲れさま♪", nullptr},                                 // 121 kFarmTutorialDone
    {0, "はい ごほうび！", nullptr},                                             // 122 kFarmTutorialReward
    {0, "あら、<red>えさ<default>がなくなっているね…", nullptr},                 // 123 kFarmFoodEmpty
    {0, "えさがなくなると\nにわとりが動かなくなるよ。", nullptr},                // 124 kFarmFoodEmptyStill
    {0, "えさを補充して\nたまごを産んでもらおう！", nullptr},                    // 125 kFarmFoodRefill
    {0, "あ、<red>おつかれ<default>な\nにわとりがいるよー！", nullptr},          // 126 kFarmTiredFound
    {0, "雇ってから時間が経つと\n疲れて<red>居眠り<default>するようになるんだ。",
     nullptr},                                                              // 127 kFarmTiredDozes
    {0, "ちなみに…さらに時間が経つと\nもっと居眠りしちゃうよ。", nullptr},  // 128 kFarmTiredMore
    {0, "たまごがいっぱい欲しかったら\n<red>げんき<default>なにわとりを新たに雇おう♪",
     nullptr},                                                             // 129 kFarmTiredHire
    {0, "わわっ、<red>ぐったり<default>な\nにわとりがいるー！", nullptr},  // 130 kFarmExhaustedFound
    {0, "<red>おつかれ<default>から さらに時間が経つと\n<red>ぐったり<default>になるんだ。",
     nullptr},  // 131 kFarmExhaustedLater
    {0, "ものすごく<red>居眠り<default>するから\nたまごをほとんど産まないよ〜。",
     nullptr},  // 132 kFarmExhaustedDozes
    {0, "疲れたにわとりは<red>解雇<default>してあげて\n<red>げんき<default>なにわとりを新たに雇おう♪",
     nullptr},                                                                   // 133 kFarmExhaustedFire
    {1, "使用中のエサの効果は\n上書きされちゃうよ。\n\nいいのかい？", nullptr},  // 134 kFoodOverwriteAsk
    {1, "<red>%s<default>を\n\n解雇しますか？", nullptr},                        // 135 kFireChickenAsk
    {1, "", &B::addSukesukeAsk},                                                 // 136 kSukesukeAsk
    {0, "", &B::addHeartsEmpty},                                                 // 137 kHeartsEmpty
    {0, "", &B::addHeartsFull},                                                  // 138 kHeartsFull
    {1, "　　<red>10<default>でハートを全回復しますか？\n",
     &B::addHeartsRecoverBills},                                                 // 139 kHeartsRecoverAsk
    {0, "ハートが回復したよ", nullptr},                                          // 140 kHeartsRecovered
    {0, "報酬を受け取った！", nullptr},                                          // 141 kRewardTaken
    {0, "おぉ　ゆうしゃよ\nここは<red>ぶりんどクエスト<default>じゃ", nullptr},  // 142 kQuestTutorialWelcome
    {0, "色んな<red>クエスト<default>を達成して\n<red>札束<default>がっぽり もうけるのじゃー！",
     nullptr},  // 143 kQuestTutorialBills
    {0, "達成したクエストの<red>ご褒美<default>は\n忘れずに受けとるのじゃぞ",
     nullptr},                                                                  // 144 kQuestTutorialReward
    {0, "…とまあ、こんなかんじで！\n\nクエストもやってみてね♪", nullptr},       // 145 kQuestTutorialTry
    {0, "それじゃ ゆでる画面に戻って\nどんどん たまご ゆでてみて！", nullptr},  // 146 kQuestTutorialBack
    {0, "<red>ポコリン☆むっぼ\n楽しんでねー♪", nullptr},                        // 147 kEnjoy
    {0, "今後のアップデートで\nzazと楽しむミニゲームを追加予定！\n乞うご期待！",
     nullptr},                                                                   // 148 kMiniGameComing
    {0, "「そのた」内の「ぶりんど劇場」に\nまんがが追加されました。", nullptr},  // 149 kTheaterAdded
    {1, "お店の売り場に移動する？", nullptr},                                    // 150 kGoToShopAsk
    {0, "ネットワークに接続できません。\n電波のいい所で再度お試しください。", nullptr},  // 151 kNoNetwork
};

const EmphasisData DialogContent::kEmphasisRows[DialogContent::kEmphasisRowCount] = {
    {1, "からむき爆弾　２０コ", "を購入しますか？"},
    {1, "からむき爆弾　５０コ", "を購入しますか？"},
    {1, "からむき爆弾　１２０コ", "を購入しますか？"},
    {1, "", "を購入しますか？"},
    {0, "", "をゲットしたよ！"},
};

// The names below bind to rows by position alone. A row inserted at index 11 would make
// kMiniGameHint show the new text and kTouchPrompt show the mini-game text, with no compile error.
// Adding at the end keeps every existing name on its row.
const DialogData& DialogContent::kSaltSpeed = kRows[0];
// The 大盛 salts promise 24 hours on the pot, where the 並 ones speak of the eggs now boiling.
const DialogData& DialogContent::kSaltSpeedL = kRows[1];
const DialogData& DialogContent::kSaltNotRot = kRows[2];
// The large size promises more than a longer time: eggs do not rot at all, while kSaltNotRot only
// makes rotting less likely.
const DialogData& DialogContent::kSaltNotRotL = kRows[3];
// The rates are plain text, 5 times here and 10 times in the next row, so a change to the game's
// rates needs both rows edited too.
const DialogData& DialogContent::kSaltGold = kRows[4];
const DialogData& DialogContent::kSaltGoldL = kRows[5];
const DialogData& DialogContent::kSaltInfo = kRows[6];
const DialogData& DialogContent::kSaltInfoL = kRows[7];
// This salt has no 大盛 row, which shifts the pairs: up to index 7 the small size is on an even
// index, while the kSaltRot pair starts on 9. An index cannot be computed from salt and size
// without allowing for this.
const DialogData& DialogContent::kSaltRevive = kRows[8];
const DialogData& DialogContent::kSaltRot = kRows[9];
const DialogData& DialogContent::kSaltRotL = kRows[10];
// The tags <red> and <default> are part of the text and mark where the emphasised words begin and
// end; here only ミニゲーム lies between them. Keep them whole when editing.
const DialogData& DialogContent::kMiniGameHint = kRows[11];
const DialogData& DialogContent::kTouchPrompt = kRows[12];
// This and the next three rows are refusals: the effect is already on, two salts exclude each
// other, using it now does nothing, or no egg is in the pot. They carry 0 because there is nothing
// to choose.
const DialogData& DialogContent::kSaltAlreadyActive = kRows[13];
// Names both salts, so the same row serves whichever of the two the player tries second.
const DialogData& DialogContent::kSaltNotRotWithRot = kRows[14];
const DialogData& DialogContent::kSaltNoEffectNow = kRows[15];
const DialogData& DialogContent::kPutEggFirst = kRows[16];
const DialogData& DialogContent::kThrowRawEgg = kRows[17];
// Has the same text as kThrowRotEggUraPot; only the builder differs, so the caller picks the hint
// by picking the row. A change to the wording belongs in both rows.
const DialogData& DialogContent::kThrowRotEggProgress = kRows[18];
const DialogData& DialogContent::kThrowRotEggUraPot = kRows[19];
// Asks about peeling, where the two rows before it ask about throwing away. A yes therefore means
// the opposite fate for the same rotten egg, and the handlers must not be shared.
const DialogData& DialogContent::kPeelRotEgg = kRows[20];
const DialogData& DialogContent::kRouletteNeedsNetwork = kRows[21];
// Rows 22 to 25 read on from one another: the shock, the pot needed to peel a rotten egg, the salt
// that revives it, and the salt that gives notice in time.
const DialogData& DialogContent::kRotEggShock = kRows[22];
const DialogData& DialogContent::kRotEggNeedUraPot = kRows[23];
const DialogData& DialogContent::kRotEggReviveSalt = kRows[24];
const DialogData& DialogContent::kInfoSaltHint = kRows[25];
// The sentence has two runs of spaces where nouns belong, and the row names addShopIntroIcons as
// its builder. Change the gaps and the builder together, or the words and the icons may no longer
// line up.
const DialogData& DialogContent::kShopIntro = kRows[26];
const DialogData& DialogContent::kShopItemsHint = kRows[27];
const DialogData& DialogContent::kShopMenuHint = kRows[28];
// The shop's counters each have an opening line and a follow-up: salt in rows 29 and 30, bills in
// 31 to 33, equipment in 34 and 35, wallpapers in 36 and 37.
const DialogData& DialogContent::kShopSaltIntro = kRows[29];
const DialogData& DialogContent::kShopSaltHint = kRows[30];
// Two gaps of three full-width spaces stand for what is bought and what it is converted into;
// without the builder's additions the sentence names neither.
const DialogData& DialogContent::kShopBillIntro = kRows[31];
const DialogData& DialogContent::kShopFreeBills = kRows[32];
// Warns that uninstalling the game loses the item in the gap, here two full-width spaces wide. The
// item is not named in words, so the builder has to match the warning.
const DialogData& DialogContent::kShopBillUninstall = kRows[33];
const DialogData& DialogContent::kShopEquipIntro = kRows[34];
// Says the 裏なべ is stocked only after progress in the game, so it suits players who cannot buy one
// yet.
const DialogData& DialogContent::kShopUraPotHint = kRows[35];
const DialogData& DialogContent::kShopWallIntro = kRows[36];
const DialogData& DialogContent::kShopWallGallery = kRows[37];
// The four exchange rows share one text, which names no amount. Only the builder tells 50, 100,
// 250 and 500 apart, so a swapped builder would offer the wrong amount with nothing in the text to
// show it. The two leading line breaks keep the top lines free.
const DialogData& DialogContent::kExchange50 = kRows[38];
const DialogData& DialogContent::kExchange100 = kRows[39];
const DialogData& DialogContent::kExchange250 = kRows[40];
const DialogData& DialogContent::kExchange500 = kRows[41];
// The count of 6 is literal text in full-width digits and has to agree with the rule that puts the
// pot on sale; kPotArrivalLater is the wording without a number.
const DialogData& DialogContent::kPotArrivalWelcome = kRows[42];
const DialogData& DialogContent::kPotArrivalLater = kRows[43];
const DialogData& DialogContent::kPotBought = kRows[44];
const DialogData& DialogContent::kPotOwned = kRows[45];
// Reports that the wallpaper is already in both galleries. The next two rows belong to a separate
// save: kWallSaveAsk asks first, and kWallSaved confirms afterwards.
const DialogData& DialogContent::kWallAdded = kRows[46];
const DialogData& DialogContent::kWallSaveAsk = kRows[47];
const DialogData& DialogContent::kWallSaved = kRows[48];
// Begins with the object particle and has no builder, so the row alone does not say what is being
// bought. The code that shows it has to put the item in front.
const DialogData& DialogContent::kBuyAsk = kRows[49];
const DialogData& DialogContent::kCannotHoldMore = kRows[50];
// The limit of 999 is written into the text; kCannotHoldMore is the same refusal without a number
// and fits any other limit.
const DialogData& DialogContent::kHoldLimit999 = kRows[51];
const DialogData& DialogContent::kBought = kRows[52];
// In the bundle rows the amount is text and the picture comes from the builder. 100, 250 and 700
// have three digits and share addBillBundle; 1000 has four, which makes its line one character
// longer, and uses addBillBundle1000.
const DialogData& DialogContent::kBills100Bought = kRows[53];
const DialogData& DialogContent::kBills250Bought = kRows[54];
const DialogData& DialogContent::kBills700Bought = kRows[55];
const DialogData& DialogContent::kBills1000Bought = kRows[56];
const DialogData& DialogContent::kBombBought = kRows[57];
// Names no cause and asks the player to try again later, so it serves whatever made the purchase
// fail.
const DialogData& DialogContent::kPurchaseFailed = kRows[58];
const DialogData& DialogContent::kExchanged = kRows[59];
// Has the same text as kBillsShort, with a two-space gap for the missing currency. Only the
// builder, addCoinShort or addBillShort, tells the player which one ran out.
const DialogData& DialogContent::kCoinsShort = kRows[60];
const DialogData& DialogContent::kBillsShort = kRows[61];
// The text says that something will be spent but not how much, so the price has to be visible
// through the builder or the caller.
const DialogData& DialogContent::kPowerUpAsk = kRows[62];
const DialogData& DialogContent::kPowerUpDone = kRows[63];
// Tells the player that bills may arrive late but will arrive, so they can be credited after this
// dialog has closed.
const DialogData& DialogContent::kOfferWallNotice = kRows[64];
// A printf pattern: %d needs an int before the text is shown, and 30 gives 札束30を獲得しました！. Any other
// percent sign added to this row would have to be doubled.
const DialogData& DialogContent::kOfferWallBills = kRows[65];
// Rows 66 to 70 form one talk in this order: the new egg, its profile, the new pot for collecting,
// the bills for a full pot, and the call to go on boiling. Each line leans on the one before.
const DialogData& DialogContent::kPotTutorialBorn = kRows[66];
const DialogData& DialogContent::kPotTutorialProfile = kRows[67];
const DialogData& DialogContent::kPotTutorialNewPot = kRows[68];
const DialogData& DialogContent::kPotTutorialFull = kRows[69];
const DialogData& DialogContent::kPotTutorialBoilOn = kRows[70];
const DialogData& DialogContent::kPotUpdateComing = kRows[71];
const DialogData& DialogContent::kPotNewsPages = kRows[72];
// One full-width space stands where the number of kinds belongs, and the row has no builder, so a
// figure can only come from the code that shows it. kPotUraHint, by contrast, has its 6 in the
// text.
const DialogData& DialogContent::kPotCollectHint = kRows[73];
const DialogData& DialogContent::kPotShopLater = kRows[74];
// The source splits the tag <default> between two literals; it is whole only after they are
// joined, so nothing may be put between the two parts.
const DialogData& DialogContent::kPotUraHint = kRows[75];
const DialogData& DialogContent::kPotMoreComing = kRows[76];
// The one row from 66 to 87 that carries 1. It warns that all eggs now boiling will be lost, so
// they may be dropped only after a yes.
const DialogData& DialogContent::kPotChangeAsk = kRows[77];
const DialogData& DialogContent::kPotNewEggs = kRows[78];
// The reward is the three-space gap before ゲット, filled through addPotCompleteBill, so the amount
// is not readable here.
const DialogData& DialogContent::kPotCompleteBills = kRows[79];
const DialogData& DialogContent::kPotComplete = kRows[80];
const DialogData& DialogContent::kPotPresent = kRows[81];
// The 20 bombs are literal text and have to equal the number really handed out. kPotPresent leads
// up to this row and kPotBombHint explains the use.
const DialogData& DialogContent::kPotPresentBombs = kRows[82];
const DialogData& DialogContent::kPotBombHint = kRows[83];
// Rows 84 to 87 present the first 裏なべ: it is given, its eggs can be peeled when rotten, later ones
// are bought in the shop, and a button switches between the two sides.
const DialogData& DialogContent::kPotUraGot = kRows[84];
const DialogData& DialogContent::kPotUraPeel = kRows[85];
const DialogData& DialogContent::kPotUraShop = kRows[86];
const DialogData& DialogContent::kPotSideSwitch = kRows[87];
// This row and the next differ only in the app they ask the player to install, so the choice must
// follow the service the player picked.
const DialogData& DialogContent::kTwitterAppMissing = kRows[88];
const DialogData& DialogContent::kLineAppMissing = kRows[89];
const DialogData& DialogContent::kScreenshotFailed = kRows[90];
const DialogData& DialogContent::kPosted = kRows[91];
const DialogData& DialogContent::kFloorAddAsk = kRows[92];
// The question of kFloorAddAsk moved down by two line breaks. The row has no builder, so whatever
// fills the free lines comes from the code that shows it.
const DialogData& DialogContent::kFloorAddAskIcons = kRows[93];
// The foods keep one order in two blocks of six: index i asks whether to use the food, and i + 6
// says there is none left. Corn is 94 and 100, cake 99 and 105. A new food has to go into both
// blocks at the same place to keep this.
const DialogData& DialogContent::kFoodCorn = kRows[94];
const DialogData& DialogContent::kFoodRice = kRows[95];
const DialogData& DialogContent::kFoodTendon = kRows[96];
const DialogData& DialogContent::kFoodCandy = kRows[97];
const DialogData& DialogContent::kFoodDonut = kRows[98];
const DialogData& DialogContent::kFoodCake = kRows[99];
// In this block a yes means going to buy the food, not using it, although both blocks carry 1.
const DialogData& DialogContent::kFoodCornNone = kRows[100];
const DialogData& DialogContent::kFoodRiceNone = kRows[101];
const DialogData& DialogContent::kFoodTendonNone = kRows[102];
const DialogData& DialogContent::kFoodCandyNone = kRows[103];
const DialogData& DialogContent::kFoodDonutNone = kRows[104];
const DialogData& DialogContent::kFoodCakeNone = kRows[105];
// The caller picks between this row and the next by the current setting: the text names the state
// that a yes leads to, not the present one.
const DialogData& DialogContent::kFarmNoticeOnAsk = kRows[106];
const DialogData& DialogContent::kFarmNoticeOffAsk = kRows[107];
// Rows 108 to 122 are the farm talk in speaking order: harvesting, the gift of eggs, floors and
// hiring, the special eggs, the notice, and the reward.
const DialogData& DialogContent::kFarmTutorialLaying = kRows[108];
const DialogData& DialogContent::kFarmTutorialHand = kRows[109];
const DialogData& DialogContent::kFarmTutorialWell = kRows[110];
const DialogData& DialogContent::kFarmTutorialEggs = kRows[111];
const DialogData& DialogContent::kFarmTutorialFloor = kRows[112];
// Five chickens to a floor is literal text and must follow the game's own limit.
const DialogData& DialogContent::kFarmTutorialFive = kRows[113];
// Ends by telling the player to touch a floor, so the step after it has to accept that touch.
const DialogData& DialogContent::kFarmTutorialHire = kRows[114];
const DialogData& DialogContent::kFarmTutorialOk = kRows[115];
const DialogData& DialogContent::kFarmTutorialCeleb = kRows[116];
const DialogData& DialogContent::kFarmTutorialRainbow = kRows[117];
const DialogData& DialogContent::kFarmTutorialKeepGoing = kRows[118];
const DialogData& DialogContent::kFarmTutorialNotice = kRows[119];
// Uses the words of kFarmNoticeOnAsk but carries 0 instead of 1; by the kinds of DialogButtons
// that is a lone yes button.
const DialogData& DialogContent::kFarmTutorialNoticeOn = kRows[120];
const DialogData& DialogContent::kFarmTutorialDone = kRows[121];
const DialogData& DialogContent::kFarmTutorialReward = kRows[122];
// Three rows in order: the food is gone, the chickens stop without it, and refilling brings the
// eggs back.
const DialogData& DialogContent::kFarmFoodEmpty = kRows[123];
const DialogData& DialogContent::kFarmFoodEmptyStill = kRows[124];
const DialogData& DialogContent::kFarmFoodRefill = kRows[125];
// Chickens pass from げんき to おつかれ to ぐったり as time goes by. Rows 126 to 129 explain the second state
// and rows 130 to 133 the third, each starting with the discovery of such a chicken.
const DialogData& DialogContent::kFarmTiredFound = kRows[126];
const DialogData& DialogContent::kFarmTiredDozes = kRows[127];
const DialogData& DialogContent::kFarmTiredMore = kRows[128];
const DialogData& DialogContent::kFarmTiredHire = kRows[129];
const DialogData& DialogContent::kFarmExhaustedFound = kRows[130];
const DialogData& DialogContent::kFarmExhaustedLater = kRows[131];
const DialogData& DialogContent::kFarmExhaustedDozes = kRows[132];
// The only one of these eight rows that advises dismissal; kFarmTiredHire speaks just of hiring a
// fresh one.
const DialogData& DialogContent::kFarmExhaustedFire = kRows[133];
// Guards a loss: food still working is overwritten by the new one, so nothing may be spent before
// the yes.
const DialogData& DialogContent::kFoodOverwriteAsk = kRows[134];
// A printf pattern like kOfferWallBills, but %s needs a C string; a std::string has to be passed
// through c_str(). The name lands between the colour tags and is shown in red.
const DialogData& DialogContent::kFireChickenAsk = kRows[135];
// Of the three rows with builders of their own that follow here, only this one is a question; the
// two about hearts carry 0.
const DialogData& DialogContent::kSukesukeAsk = kRows[136];
const DialogData& DialogContent::kHeartsEmpty = kRows[137];
const DialogData& DialogContent::kHeartsFull = kRows[138];
// The price of 10 is literal text, after a two-space gap for the currency, and has to match what
// is really taken. A yes leads on to kHeartsRecovered.
const DialogData& DialogContent::kHeartsRecoverAsk = kRows[139];
const DialogData& DialogContent::kHeartsRecovered = kRows[140];
const DialogData& DialogContent::kRewardTaken = kRows[141];
// Rows 142 to 146 run from the greeting, through bills and collecting the reward, to sending the
// player back to the boiling screen.
const DialogData& DialogContent::kQuestTutorialWelcome = kRows[142];
const DialogData& DialogContent::kQuestTutorialBills = kRows[143];
const DialogData& DialogContent::kQuestTutorialReward = kRows[144];
const DialogData& DialogContent::kQuestTutorialTry = kRows[145];
const DialogData& DialogContent::kQuestTutorialBack = kRows[146];
const DialogData& DialogContent::kEnjoy = kRows[147];
const DialogData& DialogContent::kMiniGameComing = kRows[148];
const DialogData& DialogContent::kTheaterAdded = kRows[149];
// Names no item, so it can follow any refusal that a visit to the shop would solve.
const DialogData& DialogContent::kGoToShopAsk = kRows[150];
// The last row, index 151, so kRowCount must be at least 152. A further row takes index 152, and
// the count has to grow with it.
const DialogData& DialogContent::kNoNetwork = kRows[151];

// These names bind by position as well, so the bomb rows have to stay in the order 20, 50, 120.
const EmphasisData& DialogContent::kEmphasisBomb20 = kEmphasisRows[0];
const EmphasisData& DialogContent::kEmphasisBomb50 = kEmphasisRows[1];
const EmphasisData& DialogContent::kEmphasisBomb120 = kEmphasisRows[2];
// A question carrying 1, while kEmphasisItemGot reports a finished gain and carries 0.
const EmphasisData& DialogContent::kEmphasisBuyItem = kEmphasisRows[3];
const EmphasisData& DialogContent::kEmphasisItemGot = kEmphasisRows[4];

// An object of its own, not a reference into kRows, so it has no index and moving rows does not
// touch it. Its gaps belong to addPotBillReward, and the text itself gives no amount.
const DialogData DialogContent::kPotBillReward = {0, " 　　 　　をゲットしました！", &B::addPotBillReward};
