/*
 * Exercises the FFmpeg video player on small clips that the fixture encodes at run time, then on
 * the previews shipped with the assets. Playback has no clock of its own here: a test sets a
 * source, prepares or plays, and passes elapsed seconds to update(), so frame numbers follow from
 * simple arithmetic. Frame serials and picture versions show whether something new was published.
 * The last tests cover the fake player's call log, and the scoped media sets that replace the
 * global service slots and put them back when destroyed.
 */
#include "engine/resources/runtime_images.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/media/ffmpeg_video.h"
#include "shell/platform/media/media_services.h"
#include "shell/platform/media/recording_browser.h"
#include "shell/platform/media/recording_tts.h"
#include "shell/platform/media/video_picture.h"
#include "shell/platform/services.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace nubio {
namespace {

// At 10 frames a second one frame lasts 0.1 s, so update(1.0 / kFps) moves the clip on by exactly
// one frame.
constexpr int kFps = 10;
// Six frames make a 0.6 s clip with indices 0 to 5. The brightest grey is 30 + 5 * 35 = 205, which
// still fits in a byte; more frames or a bigger step could wrap round and break the "later is
// brighter" checks.
constexpr int kFrames = 6;

// Writes a tiny MPEG-4 video with FFmpeg's built-in encoder: frame i is a flat grey that brightens with i.
std::string write_tiny_video(const std::filesystem::path& file, int width, int height) {
    // Returns an empty string on success and a short reason otherwise, so callers compare the
    // result with "" and a failing test prints the reason.
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "mp4", file.c_str()) < 0 || !out)
        return "no mp4 muxer";
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* st = codec ? avformat_new_stream(out, nullptr) : nullptr;
    AVCodecContext* c = codec ? avcodec_alloc_context3(codec) : nullptr;
    std::string error;
    AVFrame* f = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    // Takes out whatever packets the encoder has ready and stops when it wants more input or has
    // reached its end. The write call takes over the packet's data and leaves pkt blank, so one
    // packet serves for the whole file.
    auto drain = [&] {
        while (avcodec_receive_packet(c, pkt) == 0) {
            // Without a duration the muxer gives the last frame none and demuxers drop it.
            if (pkt->duration <= 0)
                pkt->duration = 1;
            // Packet times count in encoder ticks of 1/kFps, but the muxer may have chosen another
            // time base for the stream while writing the header, so they are converted just before
            // writing.
            av_packet_rescale_ts(pkt, c->time_base, st->time_base);
            pkt->stream_index = st->index;
            av_interleaved_write_frame(out, pkt);
        }
    };
    // With no encoder found both pointers stay null, and this branch goes straight to the frees at
    // the end, which accept null.
    if (!st || !c) {
        error = "no MPEG-4 encoder";
    } else {
        c->width = width;
        c->height = height;
        // One tick is one frame, which lets the loop below use the frame number itself as the
        // timestamp.
        c->time_base = {1, kFps};
        c->framerate = {kFps, 1};
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        // Makes each frame a key frame, so none depends on an earlier one and a seek can land on
        // it directly.
        c->gop_size = 1;
        c->bit_rate = 400000;
        // MP4 keeps the codec's set-up data in the file header instead of in the packets. The flag
        // must be set before the encoder is opened, since opening it produces that data.
        if (out->oformat->flags & AVFMT_GLOBALHEADER)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // The order matters: opening the encoder fills in its set-up data, the second call copies
        // it to the stream, and the file is opened last. The first failure skips the rest.
        if (avcodec_open2(c, codec, nullptr) < 0 || avcodec_parameters_from_context(st->codecpar, c) < 0 ||
            avio_open(&out->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) {
            error = "encoder set-up failed";
        } else {
            st->time_base = c->time_base;
            if (avformat_write_header(out, nullptr) < 0)
                error = "cannot write the header";
        }
        // Frames go out only behind a written header (a full disk fails it): the muxer is not ready before.
        if (error.empty()) {
            // The format and both sizes must be set before av_frame_get_buffer, which works out
            // the planes from them.
            f->format = c->pix_fmt;
            f->width = width;
            f->height = height;
            av_frame_get_buffer(f, 0);
            for (int i = 0; i < kFrames; ++i) {
                // The encoder may still hold a reference to the buffer of the previous frame; this
                // gives the frame its own copy if so, and the fills below cannot alter a picture
                // already sent.
                av_frame_make_writable(f);
                // Rows are stepped by linesize, not by width, because FFmpeg may pad them.
                // Brightness runs 30, 65, 100 and so on up to 205.
                for (int y = 0; y < height; ++y)
                    std::fill_n(f->data[0] + y * f->linesize[0], width, std::uint8_t(30 + i * 35));
                // In YUV420P the two colour planes have half the width and half the height. The
                // value 128 means no colour, which leaves a pure grey.
                for (int p : {1, 2})
                    for (int y = 0; y < height / 2; ++y)
                        std::fill_n(f->data[p] + y * f->linesize[p], width / 2, std::uint8_t(128));
                f->pts = i;
                avcodec_send_frame(c, f);
                drain();
            }
            // A null frame tells the encoder that the input is over, and the drain after it
            // collects packets it was still holding back. Both must come before the trailer.
            avcodec_send_frame(c, nullptr);
            drain();
            if (av_write_trailer(out) < 0)
                error = "cannot write the trailer";
        }
        // avformat_free_context does not close the file, so it is closed here, also when the
        // header or the trailer failed.
        if (out->pb)
            avio_closep(&out->pb);
    }
    av_packet_free(&pkt);
    av_frame_free(&f);
    avcodec_free_context(&c);
    avformat_free_context(out);
    return error;
}

// Gives each test a fresh folder with a 64x48 clip, a very wide one in a subfolder and a text file
// posing as a video. A failed ASSERT in SetUp keeps the test body from running on half-made files.
class VideoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(tmp.path() / "video/Sfide");
        ASSERT_EQ(write_tiny_video(tmp.path() / "video/Cards.mp4", 64, 48), "");
        ASSERT_EQ(write_tiny_video(tmp.path() / "video/Sfide/arte.mp4", 2000, 16), "");
        tmp.write("video/Rotto.mp4", "this is not a video");
        resources.set_root(tmp.path());
    }
    // One channel of the top left pixel stands for the whole frame, since the frames are flat
    // grey. It gives -1 when there is no frame, which no real pixel can be.
    static int grey(const VideoPlayer& p) { return p.frame_rgba().empty() ? -1 : p.frame_rgba()[0]; }

    test::TempDir tmp;
    ResourceManager resources{"unused"};
};

TEST_F(VideoTest, PreparesOnTheFirstFrameAndPlaysOnTheFrameClock) {
    FfmpegVideoPlayer player(resources);
    player.set_source("Cards.mp4");
    EXPECT_FALSE(player.is_prepared());
    ASSERT_TRUE(player.prepare());
    EXPECT_TRUE(player.is_prepared());
    EXPECT_EQ(player.width(), 64);
    EXPECT_EQ(player.height(), 48);
    // Four bytes a pixel with no row padding: 64 * 48 * 4 = 12288.
    EXPECT_EQ(player.frame_rgba().size(), 64u * 48 * 4);
    EXPECT_EQ(player.frame_index(), 0);
    EXPECT_NEAR(player.frame_duration(), 1.0 / kFps, 1e-6);
    int first = grey(player);

    player.update(1.0);
    EXPECT_EQ(player.frame_index(), 0) << "nothing moves before play()";
    player.play();
    auto serial = player.frame_serial();
    // Two frame durations in one call move the index from 0 to 2, so a long step passes over frame
    // 1.
    player.update(2.0 / kFps);
    EXPECT_EQ(player.frame_index(), 2);
    EXPECT_GT(player.frame_serial(), serial);
    // The source brightness rises from 30 to 100 between these frames. Asking for 40 leaves room
    // for lossy coding and colour conversion.
    EXPECT_GT(grey(player), first + 40) << "a later, brighter frame";
    player.pause();
    player.update(1.0);
    EXPECT_EQ(player.frame_index(), 2);
    // Seeking works while paused and brings the matching picture back, not just the index.
    player.seek_frame(0);
    EXPECT_EQ(player.frame_index(), 0);
    EXPECT_NEAR(grey(player), first, 4);
}

// Under a shown-rate cap every frame is still decoded on the clock, but only one in each interval is
// converted and published; the player tells how long the loop may rest before the next one can show.
TEST_F(VideoTest, AShownRateCapPublishesFewerFramesOnTheSameClock) {
    FfmpegVideoPlayer player(resources);
    player.set_source("Cards.mp4");
    ASSERT_TRUE(player.prepare());
    // Half the video's rate is 5 a second, so one shown frame stands for 0.2 s, or two video
    // frames.
    player.set_shown_rate(kFps / 2.0);
    player.play();
    EXPECT_NEAR(player.seconds_to_next_shown(), 2.0 / kFps, 1e-6) << "the first frame was just shown";
    const auto start = player.frame_serial();
    int previous = grey(player);
    // Steps 1 and 3 move the index but leave the serial and the picture alone; steps 2 and 4
    // publish. Stopping at 4 leaves frame 5 for the uncapped check below.
    for (int step = 1; step <= 4; ++step) {
        const auto before = player.frame_serial();
        player.update(1.0 / kFps);
        EXPECT_EQ(player.frame_index(), step) << "the clock moves every frame";
        const bool shown = player.frame_serial() != before;
        EXPECT_EQ(shown, step % 2 == 0) << "step " << step;
        if (shown) {
            EXPECT_GT(grey(player), previous) << "the shown frame is the one landed on";
            previous = grey(player);
        }
        EXPECT_GE(player.seconds_to_next_shown(), 0.0);
        EXPECT_LE(player.seconds_to_next_shown(), 2.0 / kFps + 1e-6);
    }
    // The serial rises by one for each published frame, here for frames 2 and 4, and not for the
    // frames that were merely decoded.
    EXPECT_EQ(player.frame_serial() - start, 2u);
    player.set_shown_rate(0);
    const auto before = player.frame_serial();
    player.update(1.0 / kFps);
    EXPECT_NE(player.frame_serial(), before) << "without a cap every frame shows";
    player.pause();
    EXPECT_EQ(player.seconds_to_next_shown(), 0.0);
}

// Frames are converted at the width they are drawn at, from the next frame shown on, never wider than the
// video; the frame on show keeps its size until then, so its pixels always match width() and height().
TEST_F(VideoTest, FramesAreConvertedAtTheWidthAskedForFromTheNextFrameOn) {
    FfmpegVideoPlayer player(resources);
    player.set_source("Cards.mp4");
    ASSERT_TRUE(player.prepare());
    player.play();
    struct Caso {
        int chiesta;
        int larghezza;
        int altezza;
    };
    // 32 halves both sides to 32x24, 0 sets no limit, 500 is held to the video's own 64, and 1 is
    // raised to 16, with 12 rows keeping the 4:3 shape. The four cases use up frames 1 to 4 of the
    // six.
    for (const Caso& c : {Caso{32, 32, 24}, Caso{0, 64, 48}, Caso{500, 64, 48}, Caso{1, 16, 12}}) {
        player.set_output_width(c.chiesta);
        // This has to run between the request and the update: the new width is pending, while the
        // size and pixels still describe the old frame.
        EXPECT_EQ(player.frame_rgba().size(), std::size_t(player.width()) * player.height() * 4)
            << "asked " << c.chiesta << ": the frame on show is unchanged";
        player.update(1.0 / kFps);
        EXPECT_EQ(player.width(), c.larghezza) << "asked " << c.chiesta;
        EXPECT_EQ(player.height(), c.altezza) << "asked " << c.chiesta;
        EXPECT_EQ(player.frame_rgba().size(), std::size_t(c.larghezza) * c.altezza * 4);
    }
}

// Plays two steps past the clip's length. With looping, 8 steps over 6 frames end near index 2;
// without it the player stops by itself on index 5. No prepare() is called, so play() has to work
// from the source alone.
TEST_F(VideoTest, LoopsOrStopsAtTheEnd) {
    for (bool loop : {true, false}) {
        FfmpegVideoPlayer player(resources);
        player.set_source("Cards.mp4");
        player.set_looping(loop);
        player.play();
        for (int i = 0; i < kFrames + 2; ++i)
            player.update(1.0 / kFps);
        EXPECT_EQ(player.is_playing(), loop);
        if (loop)
            EXPECT_LT(player.frame_index(), 3) << "back near the start";
        else
            EXPECT_EQ(player.frame_index(), kFrames - 1) << "holds the last frame";
        // Unlike pause(), which keeps the place, stop() goes back to frame 0 in both cases.
        player.stop();
        EXPECT_FALSE(player.is_playing());
        EXPECT_EQ(player.frame_index(), 0);
    }
}

// A frame wider than kMaxWidth is cut to that width, and its height drops with it from 16 to 8, so
// the picture is not squashed. The source also shows that a name may contain a subfolder.
TEST_F(VideoTest, WideFramesAreScaledDownAndSubfoldersWork) {
    FfmpegVideoPlayer player(resources);
    player.set_source("Sfide/arte.mp4");
    ASSERT_TRUE(player.prepare());
    EXPECT_EQ(player.width(), FfmpegVideoPlayer::kMaxWidth);
    EXPECT_EQ(player.height(), 8);
}

TEST_F(VideoTest, MissingBrokenOrRefusedSourcesShowNothing) {
    // These include an absent file, a file that is no video, a path that climbs out and back to a
    // real clip, and an absolute path. Each gets a new player, so nothing carries over from the
    // one before.
    for (const char* source : {"Numeri.mp4", "Rotto.mp4", "../video/Cards.mp4", "/etc/passwd", ""}) {
        FfmpegVideoPlayer player(resources);
        player.set_source(source);
        EXPECT_FALSE(player.prepare()) << source;
        EXPECT_TRUE(player.is_prepared()) << source << ": a screen waiting for it goes on";
        EXPECT_FALSE(player.has_video());
        // Calling play() and update() after a failed prepare must be harmless and must not leave
        // the player claiming to play.
        player.play();
        player.update(1);
        EXPECT_FALSE(player.is_playing()) << source;
        EXPECT_TRUE(player.frame_rgba().empty());
        EXPECT_EQ(player.width(), 0);
    }
}

TEST_F(VideoTest, VideoPicturePublishesNewFramesOnly) {
    FfmpegVideoPlayer player(resources);
    VideoPicture picture(player);
    // Creating the picture publishes nothing; its image appears with the first sync() that finds a
    // frame.
    EXPECT_FALSE(RuntimeImages::shared().get(picture.sprite()));
    player.set_source("Cards.mp4");
    player.play();
    EXPECT_TRUE(picture.sync());
    auto first = RuntimeImages::shared().get(picture.sprite());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->image->width, 64);
    EXPECT_FALSE(picture.sync()) << "same frame, nothing new";
    player.update(1.0 / kFps);
    EXPECT_TRUE(picture.sync());
    // The image was replaced under the same name, and the higher version tells a reader that its
    // copy is out of date.
    EXPECT_GT(RuntimeImages::shared().get(picture.sprite())->version, first->version);
    std::string name = picture.sprite();
    {
        // The name is copied out of the inner scope because it is looked up after this picture has
        // been destroyed.
        VideoPicture gone(player);
        gone.sync();
        name = gone.sprite();
    }
    EXPECT_FALSE(RuntimeImages::shared().get(name)) << "the picture goes with its owner";
}

// The preview videos the app ships (recorded from headless runs by scripts/assets/record_preview.sh) all
// play in the app's own player: small frames, a few seconds long, moving pictures.
TEST(ShippedPreviews, EveryVideoOfTheMediaFolderPlaysInTheApp) {
    ResourceManager& shipped = ResourceManager::shared();
    const auto folder = shipped.root() / "video";
    // Without this check an empty folder would let the loop below pass without testing anything.
    ASSERT_TRUE(std::filesystem::exists(folder / "Galleria.mp4")) << "the demo scene's recorded preview";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".mp4")
            continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        EXPECT_LT(entry.file_size(), 3u * 1024 * 1024) << "previews stay small";
        FfmpegVideoPlayer player(shipped);
        player.set_source(name);
        ASSERT_TRUE(player.prepare());
        ASSERT_TRUE(player.has_video());
        EXPECT_LE(player.width(), FfmpegVideoPlayer::kMaxWidth);
        EXPECT_GT(player.height(), 0);
        // With looping on, the player would never stop and the final index would say nothing about
        // the clip's length.
        player.set_looping(false);
        player.play();
        // A copy, not a reference, since the player's own frame changes with the updates that
        // follow.
        const auto first = player.frame_rgba();
        player.update(1.0);
        EXPECT_GT(player.frame_index(), 10) << "it plays on the frame clock";
        // Runs to the end of the clip, but for at most 1800 steps of 1/30 s, or 60 s of video, so
        // a player that never stops cannot hang the test.
        for (int i = 0; i < 60 * 30 && player.is_playing(); ++i)
            player.update(1.0 / 30);
        EXPECT_GT(player.frame_index() * player.frame_duration(), 2.0) << "a few seconds long";
        EXPECT_NE(player.frame_rgba(), first) << "the picture moves";
    }
}

// The fake moves 5 frames in 0.2 s, which is 25 a second, without reading a file. Its log is
// shared by the service's players in call order, and update() leaves no entry there. A source
// marked missing fails to prepare yet counts as prepared, as with the real player.
TEST(FakeVideo, RecordsCallsAndPlaysOnFakeTime) {
    FakeVideoService service;
    service.set_missing("Numeri.mp4");
    auto p = service.create_player();
    p->set_source("Cards.mp4");
    ASSERT_TRUE(p->prepare());
    p->seek_frame(0);
    p->play();
    p->update(0.2);
    EXPECT_EQ(p->frame_index(), 5);
    auto q = service.create_player();
    q->set_source("Numeri.mp4");
    EXPECT_FALSE(q->prepare());
    EXPECT_TRUE(q->is_prepared());
    EXPECT_EQ(service.events(),
              (std::vector<std::string>{"Cards.mp4: source", "Cards.mp4: prepare", "Cards.mp4: seek 0",
                                        "Cards.mp4: play", "Numeri.mp4: source", "Numeri.mp4: prepare"}));
}

TEST(MediaServices, FakesAreInstalledAndThePreviousSlotsComeBack) {
    // A copy of the slots, taken before the fakes go in, to compare with once they are gone.
    Services before = services();
    {
        FakeMedia media;
        ASSERT_EQ(services().tts, &media.tts());
        ASSERT_EQ(services().browser, &media.browser());
        ASSERT_EQ(services().video, &media.video());
        {
            // The inner set remembers the outer one, not the original slots, so sets must end in
            // the reverse order of their creation; block scopes see to that.
            FakeMedia inner;
            EXPECT_EQ(services().tts, &inner.tts());
        }
        EXPECT_EQ(services().tts, &media.tts()) << "nesting restores the outer set";
    }
    EXPECT_EQ(services().tts, before.tts);
    EXPECT_EQ(services().browser, before.browser);
    EXPECT_EQ(services().video, before.video);
}

// A headless run (flows, screenshots, preview recordings) speaks nothing and opens no browser, but shows the
// preview videos as the window does: its player decodes the shipped file, frame for frame.
TEST(MediaServices, HeadlessRunsRecordSpeechAndBrowserButPlayTheVideos) {
    Services before = services();
    {
        HeadlessMedia media;
        ASSERT_EQ(services().tts, &media.tts());
        ASSERT_EQ(services().browser, &media.browser());
        ASSERT_EQ(services().video, &media.video());
        // Declared after media, so the player is destroyed before the service set that made it.
        auto player = services().video->create_player();
        player->set_source("Galleria.mp4");
        ASSERT_TRUE(player->prepare());
        FfmpegVideoPlayer window(ResourceManager::shared());
        window.set_source("Galleria.mp4");
        ASSERT_TRUE(window.prepare());
        EXPECT_EQ(player->width(), window.width());
        EXPECT_EQ(player->frame_rgba(), window.frame_rgba());
        player->play();
        window.play();
        // Both players get the same step, so they must land on the same frame and their pixels can
        // be compared byte for byte.
        player->update(1.0);
        window.update(1.0);
        EXPECT_EQ(player->frame_index(), window.frame_index());
        EXPECT_EQ(player->frame_rgba(), window.frame_rgba());
    }
    EXPECT_EQ(services().tts, before.tts);
    EXPECT_EQ(services().browser, before.browser);
    EXPECT_EQ(services().video, before.video);
}

} // namespace
} // namespace nubio
