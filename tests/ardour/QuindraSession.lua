-- What the Ardour checks share: a headless session on the dummy backend, tracks with the
-- plug-in, its parameters by name, meters read over a counted stretch of audio, waits with
-- deadlines, and failures that close the session first. A check script loads this file with
-- dofile (os.getenv ("QUINDRA_ARDOUR_SUPPORT")), which run-ardour-test.sh sets.

local M = {}

local session = nil

-- Closes the session and stops the script with an error, which ends the interpreter with
-- exit status 1 after its own clean-up: the plug-in is deleted and unloaded, so the log ends
-- with the failing line rather than with the leak reports of a plug-in never deleted (as
-- os.exit leaves it).
function M.fail (message)
  if session ~= nil then
    session = nil
    close_session ()
  end
  print ("FAIL: " .. message)
  io.stdout:flush ()
  error ("the check failed", 0)
end

function M.check (condition, message)
  if not condition then M.fail (message) end
end

function M.say (message)
  print ("quindra: " .. message)
  io.stdout:flush ()
end

function M.finish ()
  M.say ("ok")
  session = nil
  close_session ()
end

local function nowMs ()
  return ARDOUR.LuaAPI.monotonic_time () / 1000
end

-- Polls the condition every 10 ms until it returns true (then true) or the deadline has passed
-- (then false).
function M.waitUntil (seconds, condition)
  local deadline = nowMs () + seconds * 1000

  while true do
    if condition () then return true end
    if nowMs () > deadline then return false end
    ARDOUR.LuaAPI.usleep (10000)
  end
end

-- Waits until the engine has run this much more audio. A stalled engine fails the check.
function M.runAudio (samples)
  local target = AudioEngine:processed_samples () + samples
  M.check (M.waitUntil (20, function () return AudioEngine:processed_samples () >= target end),
           "the audio engine stopped running")
end

-- The dummy backend's engine and a new session at 48 kHz. Tracks are connected here alone:
-- Ardour would connect each new track's inputs to capture ports of its own choosing, from a
-- thread of its own, so at a time of its own.
function M.start ()
  ARDOUR.config ():set_input_auto_connect (ARDOUR.AutoConnectOption.ManualConnect)
  ARDOUR.config ():set_hide_dummy_backend (false)
  M.check (AudioEngine:set_backend ("None (Dummy)", "", "") ~= nil, "no dummy backend")
  AudioEngine:set_device_name ("Sine Wave")
  AudioEngine:start (false)
  M.check (AudioEngine:running (), "audio engine did not start")
  session = create_session (os.getenv ("QUINDRA_SESSION_DIR"), "quindra", 48000)
  M.check (session ~= nil, "no session")
  return session
end

-- A stereo track that monitors its input, both channels fed from the first capture port (a
-- steady -18 dBFS sine), so every track hears the same signal.
function M.addTrack (name)
  local track = session:new_audio_track (2, 2, nil, 1, name, ARDOUR.PresentationInfo.max_order,
                                         ARDOUR.TrackMode.Normal, true):front ()
  for channel = 0, 1 do
    local port = track:input ():audio (channel)
    port:connect ("system:capture_1")
    M.check (port:connected_to ("system:capture_1") and not port:connected_to ("system:capture_2"),
             name .. " input " .. (channel + 1) .. " is not connected to the first capture port alone")
  end
  track:monitoring_control ():set_value (ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
  return track
end

-- The plug-in, found by name on VST3_PATH, first on the track (before the fader).
function M.insertPlugin (track)
  local proc = ARDOUR.LuaAPI.new_plugin (session, "Quindra", ARDOUR.PluginType.VST3, "")
  M.check (not proc:isnil (), "Ardour could not instantiate the plug-in")
  M.check (track:add_processor_by_index (proc, 0, nil, true) == 0, "could not insert the plug-in")

  local plugin = proc:to_insert ():plugin (0)
  local inserted = { proc = proc, plugin = plugin, indices = {} }

  for i = 0, plugin:parameter_count () - 1 do
    inserted.indices[plugin:parameter_label (i)] = i
  end

  -- Sets a parameter by its name; values are normalised 0..1 here.
  function inserted.set (label, normalised)
    local index = inserted.indices[label]
    M.check (index ~= nil, "no parameter " .. label)
    ARDOUR.LuaAPI.set_processor_param (proc, index, normalised)
  end

  return inserted
end

-- The highest peak in dBFS of each track's two channels (its meter follows the fader) over at
-- least this much audio, counted from after the call. { { left, right }, ... } in track order.
function M.peaks (tracks, samples)
  for _, track in ipairs (tracks) do track:peak_meter ():reset_max () end
  M.runAudio (samples)

  local result = {}
  for k, track in ipairs (tracks) do
    local meter = track:peak_meter ()
    result[k] = { meter:meter_level (0, ARDOUR.MeterType.MeterMaxPeak), meter:meter_level (1, ARDOUR.MeterType.MeterMaxPeak) }
  end
  return result
end

-- Reads the peaks over windows of `samples` until accept (peaks) holds, for at most `seconds`.
-- Returns whether it held, and the last peaks read.
function M.peaksUntil (tracks, samples, seconds, accept)
  local last = nil
  local held = M.waitUntil (seconds, function ()
    last = M.peaks (tracks, samples)
    return accept (last)
  end)
  return held, last
end

return M
