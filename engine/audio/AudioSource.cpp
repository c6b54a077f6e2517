/*
 * Tracks what a source plays by timestamps: a voice keeps its real start time and duration, and
 * whether it still sounds is worked out from the clock, not asked of the backend. StartClip and
 * PlayOneShot build a Voice and a matching PlayRequest, and the id AudioSystem returns ties the
 * two together. Volume, mute and group changes reach live voices through Remix, while loop and
 * pitch are fixed in a voice when it starts. _time is the offset for the next Play and is not the
 * play position while the clip sounds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Frame times are sums of deltas; a voice that should end on a frame boundary ends on it.
constexpr double kTimeSlack = 1e-9;

}  // namespace

// _main and _oneShots start empty, so the copy holds no voice ids and cannot stop or re-level the
// original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _clip(other._clip),
      _output(other._output),
      _loop(other._loop),
      _volume(other._volume),
      _pitch(other._pitch),
      _mute(other._mute),
      _playOnAwake(other._playOnAwake),
      _time(other._time) {}

double AudioSource::Time() const {
    if (!_main || !Sounding(*_main) || !_clip) {
        return _time;
    }
    // Uses the voice's own pitch, since _pitch may have changed since the start. From offset 1 s,
    // 3 s at pitch 2 gives 1 + 3 x 2 = 7 s.
    const double position = _main->offset + (Now() - _main->startTime) * _main->pitch;
    const bool looping = std::isinf(_main->duration);
    return looping ? std::fmod(position, _clip->Length()) : std::min(position, _clip->Length());
}

bool AudioSource::IsPlaying() const {
    return (_main && Sounding(*_main)) ||
           std::ranges::any_of(_oneShots, [this](const Voice& voice) { return Sounding(voice); });
}

void AudioSource::SetClip(AudioClipPtr clip) {
    StopClip();
    _clip = std::move(clip);
    // An offset into the old clip may lie past the end of the new one.
    _time = 0.0;
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    _output = group;
    Remix();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Remix();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Remix();
}

void AudioSource::SetTime(double seconds) {
    const double length = _clip ? _clip->Length() : 0.0;
    _time = std::clamp(seconds, 0.0, length);
    if (_main && Sounding(*_main)) {
        StartClip(_time);
        // The voice now carries the offset; clearing _time makes a Play after the clip ends start
        // from the beginning.
        _time = 0.0;
    }
}

void AudioSource::Play() {
    if (!_clip || !CanPlay()) {
        return;
    }
    StartClip(_time);
    _time = 0.0;
}

void AudioSource::Stop() {
    StopClip();
    for (const Voice& voice : _oneShots) {
        System().Stop(voice.id);
    }
    _oneShots.clear();
    _time = 0.0;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with a null AudioClip");
        return;
    }
    if (!CanPlay()) {
        return;
    }
    // Ended one-shots are dropped only here and in Stop, so the list can hold finished voices in
    // between.
    std::erase_if(_oneShots, [this](const Voice& voice) { return !Sounding(voice); });
    const float scale = std::max(0.0f, volumeScale);
    Voice voice{
        .startTime = Now(),
        .duration = clip->Length() / _pitch,
        .pitch = _pitch,
        .volumeScale = scale,
    };
    PlayRequest request{
        .clip = clip,
        .volume = VolumeFor(scale),
        .pitch = _pitch,
        .loop = false,
        .oneShot = true,
        .time = voice.startTime,
    };
    voice.id = System().Play(std::move(request), _output, voice.duration);
    _oneShots.push_back(voice);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

AudioSystem& AudioSource::System() const {
    return GetRuntime().Local<AudioSystem>();
}

double AudioSource::Now() const {
    return GetRuntime().GetTime().RealtimeSinceStartup();
}

bool AudioSource::Sounding(const Voice& voice) const {
    // A loop's infinite duration keeps the sum infinite, so it counts as sounding until it is
    // stopped.
    return Now() < voice.startTime + voice.duration - kTimeSlack;
}

float AudioSource::VolumeFor(float volumeScale) const {
    return _mute ? 0.0f : _volume * volumeScale;
}

bool AudioSource::CanPlay() const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source ('{}')", Name());
        return false;
    }
    return true;
}

void AudioSource::StartClip(double offset) {
    StopClip();
    // Pitch shortens or stretches real time: a 10 s clip started at 4 s with pitch 2 sounds for
    // (10 - 4) / 2 = 3 s.
    const double remaining = (_clip->Length() - offset) / _pitch;
    Voice voice{
        .startTime = Now(),
        .duration = _loop ? std::numeric_limits<double>::infinity() : remaining,
        .offset = offset,
        .pitch = _pitch,
    };
    PlayRequest request{
        .clip = _clip,
        .volume = VolumeFor(1.0f),
        .pitch = _pitch,
        .loop = _loop,
        .oneShot = false,
        .offset = offset,
        .time = voice.startTime,
    };
    voice.id = System().Play(std::move(request), _output, voice.duration);
    _main = voice;
}

void AudioSource::StopClip() {
    if (_main) {
        System().Stop(_main->id);
        _main.reset();
    }
}

void AudioSource::Remix() {
    if (!_main && _oneShots.empty()) {
        return;
    }
    AudioSystem& system = System();
    if (_main) {
        system.SetVoiceMix(_main->id, _output, VolumeFor(1.0f));
    }
    for (const Voice& voice : _oneShots) {
        // The voice's own scale is applied again, so a one-shot keeps its level relative to the
        // source. Ids the system has already forgotten are ignored there.
        system.SetVoiceMix(voice.id, _output, VolumeFor(voice.volumeScale));
    }
}

}  // namespace engine
