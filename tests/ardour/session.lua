-- A headless Ardour session: one stereo track fed a sine from the dummy backend, the
-- plug-in inserted before the fader, and the track's meter read after the plug-in ran.

local function fail (message)
  print ("FAIL: " .. message)
  io.stdout:flush ()
  os.exit (1)
end

ARDOUR.config ():set_hide_dummy_backend (false)
if AudioEngine:set_backend ("None (Dummy)", "", "") == nil then fail ("no dummy backend") end
AudioEngine:set_device_name ("Sine Wave")
AudioEngine:start (false)
if not AudioEngine:running () then fail ("audio engine did not start") end

local session = create_session (os.getenv ("QUINDRA_SESSION_DIR"), "quindra", 48000)
if session == nil then fail ("no session") end

local track = session:new_audio_track (2, 2, nil, 1, "Delay", ARDOUR.PresentationInfo.max_order,
                                       ARDOUR.TrackMode.Normal, true):front ()
track:input ():audio (0):connect ("system:capture_1")
track:input ():audio (1):connect ("system:capture_2")
track:monitoring_control ():set_value (ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)

local proc = ARDOUR.LuaAPI.new_plugin (session, "Quindra", ARDOUR.PluginType.VST3, "")
if proc:isnil () then fail ("Ardour could not instantiate the plug-in") end
if track:add_processor_by_index (proc, 0, nil, true) ~= 0 then fail ("could not insert the plug-in") end

local plugin = proc:to_insert ():plugin (0)
print ("quindra: instantiated " .. plugin:name () .. " by " .. plugin:maker () .. ", " .. plugin:parameter_count () .. " parameters")

local function parameterIndex (label)
  for i = 0, plugin:parameter_count () - 1 do
    if plugin:parameter_label (i) == label then return i end
  end
  fail ("no parameter " .. label)
end

-- Parameters are normalised 0..1 here.
local function set (label, normalised)
  ARDOUR.LuaAPI.set_processor_param (proc, parameterIndex (label), normalised)
end

local function peakAfterRolling ()
  session:request_locate (0, false, ARDOUR.LocateTransportDisposition.MustStop, ARDOUR.TransportRequestSource.TRS_UI)
  ARDOUR.LuaAPI.usleep (200000)
  session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
  ARDOUR.LuaAPI.usleep (700000)
  track:peak_meter ():reset_max ()
  ARDOUR.LuaAPI.usleep (500000)
  local peak = track:peak_meter ():meter_level (0, ARDOUR.MeterType.MeterPeak)
  session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
  ARDOUR.LuaAPI.usleep (200000)
  return peak
end

-- Every line off and no direct signal: the plug-in must silence the sine.
for line = 1, 8 do set ("Line " .. line .. " Enabled", 0) end
set ("Direct Level", 0)
local silent = peakAfterRolling ()
print ("quindra: peak with lines off and direct level 0: " .. silent .. " dBFS")

-- Direct level at 100 % (0.8 of its 0..125 % range): the sine comes through, centred.
set ("Direct Level", 0.8)
local direct = peakAfterRolling ()
print ("quindra: peak with the direct signal: " .. direct .. " dBFS")

if session:transport_sample () <= 0 then fail ("transport did not run") end
if not (silent < -90) then fail ("the plug-in did not process the audio (still " .. silent .. " dBFS)") end
if not (direct > -40) then fail ("no signal came through the plug-in (" .. direct .. " dBFS)") end

print ("quindra: ok")
close_session ()
