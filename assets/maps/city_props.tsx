<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="city_props" tilewidth="326" tileheight="266" tilecount="95" columns="0">
 <tileoffset x="-16" y="8"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="228" height="194" source="tiles/city_props/ambulance.png"/>
 </tile>
 <tile id="1">
  <image width="228" height="162" source="tiles/city_props/ambulance_turned.png"/>
 </tile>
 <tile id="2">
  <image width="298" height="212" source="tiles/city_props/army_truck.png"/>
 </tile>
 <tile id="3">
  <image width="298" height="212" source="tiles/city_props/army_truck_turned.png"/>
 </tile>
 <tile id="4">
  <image width="132" height="82" source="tiles/city_props/bare_thicket.png"/>
 </tile>
 <tile id="5">
  <image width="132" height="92" source="tiles/city_props/barrels.png"/>
 </tile>
 <tile id="6">
  <image width="134" height="172" source="tiles/city_props/basketball_hoop.png"/>
 </tile>
 <tile id="7">
  <image width="124" height="92" source="tiles/city_props/bench.png"/>
 </tile>
 <tile id="8">
  <image width="196" height="228" source="tiles/city_props/billboard.png"/>
 </tile>
 <tile id="9">
  <image width="132" height="168" source="tiles/city_props/birches.png"/>
 </tile>
 <tile id="10">
  <image width="146" height="92" source="tiles/city_props/bivouac.png"/>
 </tile>
 <tile id="11">
  <image width="162" height="106" source="tiles/city_props/boat.png"/>
 </tile>
 <tile id="12">
  <image width="120" height="70" source="tiles/city_props/bones.png"/>
 </tile>
 <tile id="13">
  <image width="302" height="216" source="tiles/city_props/box_wagon.png"/>
 </tile>
 <tile id="14">
  <image width="132" height="82" source="tiles/city_props/brambles.png"/>
 </tile>
 <tile id="15">
  <image width="152" height="138" source="tiles/city_props/broken_wall.png"/>
 </tile>
 <tile id="16">
  <image width="304" height="266" source="tiles/city_props/bus.png"/>
 </tile>
 <tile id="17">
  <image width="202" height="200" source="tiles/city_props/bus_stop.png"/>
 </tile>
 <tile id="18">
  <image width="126" height="84" source="tiles/city_props/bushes.png"/>
 </tile>
 <tile id="19">
  <image width="212" height="160" source="tiles/city_props/car_burnt.png"/>
 </tile>
 <tile id="20">
  <image width="212" height="128" source="tiles/city_props/car_burnt_turned.png"/>
 </tile>
 <tile id="21">
  <image width="212" height="166" source="tiles/city_props/car_packed.png"/>
 </tile>
 <tile id="22">
  <image width="212" height="134" source="tiles/city_props/car_packed_turned.png"/>
 </tile>
 <tile id="23">
  <image width="212" height="160" source="tiles/city_props/car_red.png"/>
 </tile>
 <tile id="24">
  <image width="212" height="128" source="tiles/city_props/car_red_turned.png"/>
 </tile>
 <tile id="25">
  <image width="212" height="160" source="tiles/city_props/car_teal.png"/>
 </tile>
 <tile id="26">
  <image width="212" height="128" source="tiles/city_props/car_teal_turned.png"/>
 </tile>
 <tile id="27">
  <image width="302" height="192" source="tiles/city_props/coal_wagon.png"/>
 </tile>
 <tile id="28">
  <image width="108" height="84" source="tiles/city_props/cold_campfire.png"/>
 </tile>
 <tile id="29">
  <image width="234" height="184" source="tiles/city_props/container_blue.png"/>
 </tile>
 <tile id="30">
  <image width="234" height="152" source="tiles/city_props/container_blue_turned.png"/>
 </tile>
 <tile id="31">
  <image width="234" height="184" source="tiles/city_props/container_red.png"/>
 </tile>
 <tile id="32">
  <image width="234" height="152" source="tiles/city_props/container_red_turned.png"/>
 </tile>
 <tile id="33">
  <image width="150" height="162" source="tiles/city_props/dead_tree.png"/>
 </tile>
 <tile id="34">
  <image width="126" height="84" source="tiles/city_props/dry_bushes.png"/>
 </tile>
 <tile id="35">
  <image width="132" height="94" source="tiles/city_props/fallen_log.png"/>
 </tile>
 <tile id="36">
  <image width="196" height="228" source="tiles/city_props/forest_board.png"/>
 </tile>
 <tile id="37">
  <image width="132" height="156" source="tiles/city_props/gold_poplar.png"/>
 </tile>
 <tile id="38">
  <image width="112" height="92" source="tiles/city_props/graves.png"/>
 </tile>
 <tile id="39">
  <image width="188" height="156" source="tiles/city_props/hand_cart.png"/>
 </tile>
 <tile id="40">
  <image width="138" height="96" source="tiles/city_props/hay.png"/>
 </tile>
 <tile id="41">
  <image width="134" height="88" source="tiles/city_props/junk_heap.png"/>
 </tile>
 <tile id="42">
  <image width="302" height="216" source="tiles/city_props/locomotive.png"/>
 </tile>
 <tile id="43">
  <image width="210" height="164" source="tiles/city_props/log_pile.png"/>
 </tile>
 <tile id="44">
  <image width="298" height="216" source="tiles/city_props/lorry.png"/>
 </tile>
 <tile id="45">
  <image width="132" height="162" source="tiles/city_props/maple.png"/>
 </tile>
 <tile id="46">
  <image width="134" height="174" source="tiles/city_props/oak.png"/>
 </tile>
 <tile id="47">
  <image width="210" height="170" source="tiles/city_props/overturned_car.png"/>
 </tile>
 <tile id="48">
  <image width="210" height="138" source="tiles/city_props/overturned_car_turned.png"/>
 </tile>
 <tile id="49">
  <image width="132" height="118" source="tiles/city_props/pale_stack.png"/>
 </tile>
 <tile id="50">
  <image width="142" height="180" source="tiles/city_props/palm.png"/>
 </tile>
 <tile id="51">
  <image width="124" height="88" source="tiles/city_props/picket_fence.png"/>
 </tile>
 <tile id="52">
  <image width="126" height="88" source="tiles/city_props/picket_fence_turned.png"/>
 </tile>
 <tile id="53">
  <image width="214" height="160" source="tiles/city_props/pickup.png"/>
 </tile>
 <tile id="54">
  <image width="132" height="184" source="tiles/city_props/pine.png"/>
 </tile>
 <tile id="55">
  <image width="210" height="170" source="tiles/city_props/pipes.png"/>
 </tile>
 <tile id="56">
  <image width="158" height="176" source="tiles/city_props/pole.png"/>
 </tile>
 <tile id="57">
  <image width="212" height="160" source="tiles/city_props/police_car.png"/>
 </tile>
 <tile id="58">
  <image width="132" height="184" source="tiles/city_props/poplar.png"/>
 </tile>
 <tile id="59">
  <image width="254" height="182" source="tiles/city_props/pumpjack.png"/>
 </tile>
 <tile id="60">
  <image width="122" height="92" source="tiles/city_props/rail_fence.png"/>
 </tile>
 <tile id="61">
  <image width="128" height="88" source="tiles/city_props/road_block.png"/>
 </tile>
 <tile id="62">
  <image width="130" height="88" source="tiles/city_props/road_block_turned.png"/>
 </tile>
 <tile id="63">
  <image width="126" height="84" source="tiles/city_props/rubble_heap.png"/>
 </tile>
 <tile id="64">
  <image width="134" height="84" source="tiles/city_props/sandbags.png"/>
 </tile>
 <tile id="65">
  <image width="304" height="266" source="tiles/city_props/school_bus_turned.png"/>
 </tile>
 <tile id="66">
  <image width="146" height="94" source="tiles/city_props/skip.png"/>
 </tile>
 <tile id="67">
  <image width="116" height="102" source="tiles/city_props/snowman.png"/>
 </tile>
 <tile id="68">
  <image width="144" height="92" source="tiles/city_props/sofa.png"/>
 </tile>
 <tile id="69">
  <image width="206" height="212" source="tiles/city_props/stall_blue.png"/>
 </tile>
 <tile id="70">
  <image width="206" height="212" source="tiles/city_props/stall_red.png"/>
 </tile>
 <tile id="71">
  <image width="208" height="180" source="tiles/city_props/stall_red_turned.png"/>
 </tile>
 <tile id="72">
  <image width="140" height="162" source="tiles/city_props/street_lamp.png"/>
 </tile>
 <tile id="73">
  <image width="102" height="76" source="tiles/city_props/stumps.png"/>
 </tile>
 <tile id="74">
  <image width="140" height="84" source="tiles/city_props/sunken_car.png"/>
 </tile>
 <tile id="75">
  <image width="190" height="192" source="tiles/city_props/swings.png"/>
 </tile>
 <tile id="76">
  <image width="326" height="188" source="tiles/city_props/tank.png"/>
 </tile>
 <tile id="77">
  <image width="302" height="198" source="tiles/city_props/tank_wagon.png"/>
 </tile>
 <tile id="78">
  <image width="298" height="196" source="tiles/city_props/tanker.png"/>
 </tile>
 <tile id="79">
  <image width="212" height="128" source="tiles/city_props/taxi_turned.png"/>
 </tile>
 <tile id="80">
  <image width="198" height="170" source="tiles/city_props/tractor.png"/>
 </tile>
 <tile id="81">
  <image width="76" height="186" source="tiles/city_props/traffic_light.png"/>
 </tile>
 <tile id="82">
  <image width="120" height="100" source="tiles/city_props/trolley.png"/>
 </tile>
 <tile id="83">
  <image width="112" height="84" source="tiles/city_props/tyres.png"/>
 </tile>
 <tile id="84">
  <image width="120" height="82" source="tiles/city_props/urns.png"/>
 </tile>
 <tile id="85">
  <image width="228" height="194" source="tiles/city_props/van.png"/>
 </tile>
 <tile id="86">
  <image width="228" height="162" source="tiles/city_props/van_turned.png"/>
 </tile>
 <tile id="87">
  <image width="154" height="118" source="tiles/city_props/vending_machine.png"/>
 </tile>
 <tile id="88">
  <image width="146" height="98" source="tiles/city_props/wall.png"/>
 </tile>
 <tile id="89">
  <image width="196" height="228" source="tiles/city_props/warning_board.png"/>
 </tile>
 <tile id="90">
  <image width="178" height="180" source="tiles/city_props/washing_line.png"/>
 </tile>
 <tile id="91">
  <image width="144" height="220" source="tiles/city_props/watchtower.png"/>
 </tile>
 <tile id="92">
  <image width="138" height="222" source="tiles/city_props/wind_pump.png"/>
 </tile>
 <tile id="93">
  <image width="116" height="116" source="tiles/city_props/wire_fence.png"/>
 </tile>
 <tile id="94">
  <image width="116" height="116" source="tiles/city_props/wire_fence_turned.png"/>
 </tile>
</tileset>
