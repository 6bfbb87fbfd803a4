<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="snow_props" tilewidth="326" tileheight="266" tilecount="58" columns="0">
 <tileoffset x="-16" y="8"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="228" height="194" source="tiles/snow_props/ambulance.png"/>
 </tile>
 <tile id="1">
  <image width="228" height="162" source="tiles/snow_props/ambulance_turned.png"/>
 </tile>
 <tile id="2">
  <image width="132" height="92" source="tiles/snow_props/barrels.png"/>
 </tile>
 <tile id="3">
  <image width="124" height="92" source="tiles/snow_props/bench.png"/>
 </tile>
 <tile id="4">
  <image width="132" height="156" source="tiles/snow_props/birches.png"/>
 </tile>
 <tile id="5">
  <image width="162" height="106" source="tiles/snow_props/boat.png"/>
 </tile>
 <tile id="6">
  <image width="284" height="106" source="tiles/snow_props/boat_turned.png"/>
 </tile>
 <tile id="7">
  <image width="132" height="86" source="tiles/snow_props/boulders.png"/>
 </tile>
 <tile id="8">
  <image width="302" height="216" source="tiles/snow_props/box_wagon.png"/>
 </tile>
 <tile id="9">
  <image width="152" height="138" source="tiles/snow_props/broken_wall.png"/>
 </tile>
 <tile id="10">
  <image width="202" height="200" source="tiles/snow_props/bus_stop.png"/>
 </tile>
 <tile id="11">
  <image width="304" height="266" source="tiles/snow_props/bus_turned.png"/>
 </tile>
 <tile id="12">
  <image width="126" height="84" source="tiles/snow_props/bushes.png"/>
 </tile>
 <tile id="13">
  <image width="212" height="128" source="tiles/snow_props/car_burnt_turned.png"/>
 </tile>
 <tile id="14">
  <image width="212" height="166" source="tiles/snow_props/car_packed.png"/>
 </tile>
 <tile id="15">
  <image width="212" height="160" source="tiles/snow_props/car_red.png"/>
 </tile>
 <tile id="16">
  <image width="212" height="160" source="tiles/snow_props/car_teal.png"/>
 </tile>
 <tile id="17">
  <image width="212" height="128" source="tiles/snow_props/car_teal_turned.png"/>
 </tile>
 <tile id="18">
  <image width="302" height="192" source="tiles/snow_props/coal_wagon.png"/>
 </tile>
 <tile id="19">
  <image width="108" height="84" source="tiles/snow_props/cold_campfire.png"/>
 </tile>
 <tile id="20">
  <image width="234" height="184" source="tiles/snow_props/container_blue.png"/>
 </tile>
 <tile id="21">
  <image width="234" height="152" source="tiles/snow_props/container_red_turned.png"/>
 </tile>
 <tile id="22">
  <image width="150" height="162" source="tiles/snow_props/dead_tree.png"/>
 </tile>
 <tile id="23">
  <image width="132" height="94" source="tiles/snow_props/fallen_log.png"/>
 </tile>
 <tile id="24">
  <image width="132" height="160" source="tiles/snow_props/fir.png"/>
 </tile>
 <tile id="25">
  <image width="298" height="198" source="tiles/snow_props/fire_engine_turned.png"/>
 </tile>
 <tile id="26">
  <image width="112" height="92" source="tiles/snow_props/graves.png"/>
 </tile>
 <tile id="27">
  <image width="188" height="156" source="tiles/snow_props/hand_cart.png"/>
 </tile>
 <tile id="28">
  <image width="134" height="88" source="tiles/snow_props/junk_heap.png"/>
 </tile>
 <tile id="29">
  <image width="132" height="78" source="tiles/snow_props/ledge.png"/>
 </tile>
 <tile id="30">
  <image width="302" height="216" source="tiles/snow_props/locomotive.png"/>
 </tile>
 <tile id="31">
  <image width="210" height="164" source="tiles/snow_props/log_pile.png"/>
 </tile>
 <tile id="32">
  <image width="298" height="180" source="tiles/snow_props/log_truck.png"/>
 </tile>
 <tile id="33">
  <image width="298" height="216" source="tiles/snow_props/lorry_turned.png"/>
 </tile>
 <tile id="34">
  <image width="210" height="170" source="tiles/snow_props/overturned_car.png"/>
 </tile>
 <tile id="35">
  <image width="214" height="160" source="tiles/snow_props/pickup.png"/>
 </tile>
 <tile id="36">
  <image width="132" height="184" source="tiles/snow_props/pine.png"/>
 </tile>
 <tile id="37">
  <image width="210" height="170" source="tiles/snow_props/pipes.png"/>
 </tile>
 <tile id="38">
  <image width="212" height="160" source="tiles/snow_props/police_car.png"/>
 </tile>
 <tile id="39">
  <image width="122" height="92" source="tiles/snow_props/rail_fence.png"/>
 </tile>
 <tile id="40">
  <image width="124" height="92" source="tiles/snow_props/rail_fence_turned.png"/>
 </tile>
 <tile id="41">
  <image width="128" height="88" source="tiles/snow_props/road_block.png"/>
 </tile>
 <tile id="42">
  <image width="130" height="88" source="tiles/snow_props/road_block_turned.png"/>
 </tile>
 <tile id="43">
  <image width="126" height="84" source="tiles/snow_props/rubble_heap.png"/>
 </tile>
 <tile id="44">
  <image width="134" height="84" source="tiles/snow_props/sandbags.png"/>
 </tile>
 <tile id="45">
  <image width="304" height="266" source="tiles/snow_props/school_bus.png"/>
 </tile>
 <tile id="46">
  <image width="146" height="94" source="tiles/snow_props/skip.png"/>
 </tile>
 <tile id="47">
  <image width="132" height="78" source="tiles/snow_props/snowdrift.png"/>
 </tile>
 <tile id="48">
  <image width="140" height="162" source="tiles/snow_props/street_lamp.png"/>
 </tile>
 <tile id="49">
  <image width="140" height="84" source="tiles/snow_props/sunken_car.png"/>
 </tile>
 <tile id="50">
  <image width="326" height="188" source="tiles/snow_props/tank.png"/>
 </tile>
 <tile id="51">
  <image width="302" height="198" source="tiles/snow_props/tank_wagon.png"/>
 </tile>
 <tile id="52">
  <image width="212" height="160" source="tiles/snow_props/taxi.png"/>
 </tile>
 <tile id="53">
  <image width="228" height="162" source="tiles/snow_props/van_turned.png"/>
 </tile>
 <tile id="54">
  <image width="154" height="118" source="tiles/snow_props/vending_machine.png"/>
 </tile>
 <tile id="55">
  <image width="146" height="98" source="tiles/snow_props/wall.png"/>
 </tile>
 <tile id="56">
  <image width="144" height="220" source="tiles/snow_props/watchtower.png"/>
 </tile>
 <tile id="57">
  <image width="132" height="134" source="tiles/snow_props/young_pine.png"/>
 </tile>
</tileset>
