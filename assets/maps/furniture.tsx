<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="furniture" tilewidth="132" tileheight="172" tilecount="104" columns="0">
 <tileoffset x="-2" y="2"/>
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="132" height="160" source="tiles/furniture/wardrobe.png"/>
 </tile>
 <tile id="1">
  <image width="132" height="120" source="tiles/furniture/dresser.png"/>
 </tile>
 <tile id="2">
  <image width="132" height="102" source="tiles/furniture/nightstand.png"/>
 </tile>
 <tile id="3">
  <image width="132" height="102" source="tiles/furniture/cot_with_bars.png"/>
 </tile>
 <tile id="4">
  <image width="132" height="106" source="tiles/furniture/drying_rack.png"/>
 </tile>
 <tile id="5">
  <image width="132" height="110" source="tiles/furniture/armchair.png"/>
 </tile>
 <tile id="6">
  <image width="132" height="100" source="tiles/furniture/table.png"/>
 </tile>
 <tile id="7">
  <image width="132" height="96" source="tiles/furniture/chair.png"/>
 </tile>
 <tile id="8">
  <image width="132" height="88" source="tiles/furniture/chair_back.png"/>
 </tile>
 <tile id="9">
  <image width="132" height="78" source="tiles/furniture/coffee_table.png"/>
 </tile>
 <tile id="10">
  <image width="132" height="116" source="tiles/furniture/television.png"/>
 </tile>
 <tile id="11">
  <image width="132" height="162" source="tiles/furniture/bookcase.png"/>
 </tile>
 <tile id="12">
  <image width="132" height="96" source="tiles/furniture/house_plant.png"/>
 </tile>
 <tile id="13">
  <image width="132" height="126" source="tiles/furniture/standard_lamp.png"/>
 </tile>
 <tile id="14">
  <image width="132" height="172" source="tiles/furniture/wood_stove.png"/>
 </tile>
 <tile id="15">
  <image width="132" height="90" source="tiles/furniture/firewood.png"/>
 </tile>
 <tile id="16">
  <image width="132" height="84" source="tiles/furniture/clay_jars.png"/>
 </tile>
 <tile id="17">
  <image width="132" height="108" source="tiles/furniture/clay_oven.png"/>
 </tile>
 <tile id="18">
  <image width="132" height="64" source="tiles/furniture/tea_table.png"/>
 </tile>
 <tile id="19">
  <image width="132" height="88" source="tiles/furniture/seedling_trays.png"/>
 </tile>
 <tile id="20">
  <image width="132" height="110" source="tiles/furniture/guitar.png"/>
 </tile>
 <tile id="21">
  <image width="132" height="60" source="tiles/furniture/sleeping_cat.png"/>
 </tile>
 <tile id="22">
  <image width="132" height="80" source="tiles/furniture/luggage.png"/>
 </tile>
 <tile id="23">
  <image width="132" height="72" source="tiles/furniture/toppled_chair.png"/>
 </tile>
 <tile id="24">
  <image width="132" height="76" source="tiles/furniture/waste_bin.png"/>
 </tile>
 <tile id="25">
  <image width="132" height="104" source="tiles/furniture/mop_and_bucket.png"/>
 </tile>
 <tile id="26">
  <image width="132" height="112" source="tiles/furniture/kitchen_unit.png"/>
 </tile>
 <tile id="27">
  <image width="132" height="108" source="tiles/furniture/kitchen_sink.png"/>
 </tile>
 <tile id="28">
  <image width="132" height="116" source="tiles/furniture/cooker.png"/>
 </tile>
 <tile id="29">
  <image width="132" height="148" source="tiles/furniture/fridge.png"/>
 </tile>
 <tile id="30">
  <image width="132" height="104" source="tiles/furniture/toilet.png"/>
 </tile>
 <tile id="31">
  <image width="132" height="98" source="tiles/furniture/washbasin.png"/>
 </tile>
 <tile id="32">
  <image width="132" height="106" source="tiles/furniture/washing_machine.png"/>
 </tile>
 <tile id="33">
  <image width="132" height="98" source="tiles/furniture/water_store.png"/>
 </tile>
 <tile id="34">
  <image width="132" height="114" source="tiles/furniture/gondola.png"/>
 </tile>
 <tile id="35">
  <image width="132" height="112" source="tiles/furniture/gondola_looted.png"/>
 </tile>
 <tile id="36">
  <image width="132" height="162" source="tiles/furniture/wall_shelves.png"/>
 </tile>
 <tile id="37">
  <image width="132" height="102" source="tiles/furniture/counter.png"/>
 </tile>
 <tile id="38">
  <image width="132" height="112" source="tiles/furniture/till.png"/>
 </tile>
 <tile id="39">
  <image width="132" height="156" source="tiles/furniture/drinks_cooler.png"/>
 </tile>
 <tile id="40">
  <image width="132" height="150" source="tiles/furniture/vending_machine.png"/>
 </tile>
 <tile id="41">
  <image width="132" height="106" source="tiles/furniture/trolley.png"/>
 </tile>
 <tile id="42">
  <image width="132" height="90" source="tiles/furniture/produce_stand.png"/>
 </tile>
 <tile id="43">
  <image width="132" height="114" source="tiles/furniture/clothes_rail.png"/>
 </tile>
 <tile id="44">
  <image width="132" height="78" source="tiles/furniture/sacks.png"/>
 </tile>
 <tile id="45">
  <image width="132" height="110" source="tiles/furniture/booth.png"/>
 </tile>
 <tile id="46">
  <image width="132" height="90" source="tiles/furniture/booth_back.png"/>
 </tile>
 <tile id="47">
  <image width="132" height="100" source="tiles/furniture/diner_table.png"/>
 </tile>
 <tile id="48">
  <image width="132" height="102" source="tiles/furniture/diner_counter.png"/>
 </tile>
 <tile id="49">
  <image width="132" height="72" source="tiles/furniture/stool.png"/>
 </tile>
 <tile id="50">
  <image width="132" height="124" source="tiles/furniture/jukebox.png"/>
 </tile>
 <tile id="51">
  <image width="132" height="148" source="tiles/furniture/medicine_cabinet.png"/>
 </tile>
 <tile id="52">
  <image width="132" height="126" source="tiles/furniture/drip_and_monitor.png"/>
 </tile>
 <tile id="53">
  <image width="132" height="120" source="tiles/furniture/ward_screen.png"/>
 </tile>
 <tile id="54">
  <image width="132" height="106" source="tiles/furniture/wheelchair.png"/>
 </tile>
 <tile id="55">
  <image width="132" height="134" source="tiles/furniture/specimen_tank.png"/>
 </tile>
 <tile id="56">
  <image width="132" height="148" source="tiles/furniture/instrument_rack.png"/>
 </tile>
 <tile id="57">
  <image width="132" height="114" source="tiles/furniture/desk.png"/>
 </tile>
 <tile id="58">
  <image width="132" height="126" source="tiles/furniture/filing_cabinet.png"/>
 </tile>
 <tile id="59">
  <image width="132" height="152" source="tiles/furniture/lockers.png"/>
 </tile>
 <tile id="60">
  <image width="132" height="148" source="tiles/furniture/gun_rack.png"/>
 </tile>
 <tile id="61">
  <image width="132" height="108" source="tiles/furniture/safe.png"/>
 </tile>
 <tile id="62">
  <image width="132" height="120" source="tiles/furniture/water_cooler.png"/>
 </tile>
 <tile id="63">
  <image width="132" height="88" source="tiles/furniture/sandbags.png"/>
 </tile>
 <tile id="64">
  <image width="132" height="100" source="tiles/furniture/shell_rack.png"/>
 </tile>
 <tile id="65">
  <image width="132" height="90" source="tiles/furniture/school_desk.png"/>
 </tile>
 <tile id="66">
  <image width="132" height="100" source="tiles/furniture/globe.png"/>
 </tile>
 <tile id="67">
  <image width="132" height="114" source="tiles/furniture/low_bookcase.png"/>
 </tile>
 <tile id="68">
  <image width="132" height="114" source="tiles/furniture/crates.png"/>
 </tile>
 <tile id="69">
  <image width="132" height="104" source="tiles/furniture/cartons.png"/>
 </tile>
 <tile id="70">
  <image width="132" height="92" source="tiles/furniture/oil_drums.png"/>
 </tile>
 <tile id="71">
  <image width="132" height="100" source="tiles/furniture/loaded_pallet.png"/>
 </tile>
 <tile id="72">
  <image width="132" height="88" source="tiles/furniture/tyres.png"/>
 </tile>
 <tile id="73">
  <image width="132" height="102" source="tiles/furniture/generator.png"/>
 </tile>
 <tile id="74">
  <image width="132" height="110" source="tiles/furniture/tool_chest.png"/>
 </tile>
 <tile id="75">
  <image width="132" height="98" source="tiles/furniture/ore_cart.png"/>
 </tile>
 <tile id="76">
  <image width="132" height="88" source="tiles/furniture/rubble.png"/>
 </tile>
 <tile id="77">
  <image width="132" height="148" source="tiles/furniture/dead_tree.png"/>
 </tile>
 <tile id="78">
  <image width="132" height="76" source="tiles/furniture/shrub.png"/>
 </tile>
 <tile id="79">
  <image width="132" height="156" source="tiles/furniture/snowy_fir.png"/>
 </tile>
 <tile id="80">
  <image width="132" height="108" source="tiles/furniture/cactus.png"/>
 </tile>
 <tile id="81">
  <image width="132" height="66" source="tiles/furniture/boulder.png"/>
 </tile>
 <tile id="82">
  <image width="132" height="66" source="tiles/furniture/snowy_boulder.png"/>
 </tile>
 <tile id="83">
  <image width="132" height="76" source="tiles/furniture/dry_brush.png"/>
 </tile>
 <tile id="84">
  <image width="132" height="88" source="tiles/furniture/dustbins.png"/>
 </tile>
 <tile id="85">
  <image width="132" height="90" source="tiles/furniture/picket_fence.png"/>
 </tile>
 <tile id="86">
  <image width="132" height="118" source="tiles/furniture/fuel_pump.png"/>
 </tile>
 <tile id="87">
  <image width="132" height="68" source="tiles/rooms/wall_shadow.png"/>
 </tile>
 <tile id="88">
  <image width="132" height="56" source="tiles/rooms/daylight.png"/>
 </tile>
 <tile id="89">
  <image width="132" height="58" source="tiles/rooms/blood_pool.png"/>
 </tile>
 <tile id="90">
  <image width="132" height="54" source="tiles/rooms/blood_smear.png"/>
 </tile>
 <tile id="91">
  <image width="132" height="50" source="tiles/rooms/litter.png"/>
 </tile>
 <tile id="92">
  <image width="132" height="52" source="tiles/rooms/empties.png"/>
 </tile>
 <tile id="93">
  <image width="132" height="54" source="tiles/rooms/cracks.png"/>
 </tile>
 <tile id="94">
  <image width="132" height="54" source="tiles/rooms/splinters.png"/>
 </tile>
 <tile id="95">
  <image width="132" height="52" source="tiles/rooms/shards.png"/>
 </tile>
 <tile id="96">
  <image width="132" height="54" source="tiles/rooms/damp_patch.png"/>
 </tile>
 <tile id="97">
  <image width="132" height="50" source="tiles/rooms/oil_stain.png"/>
 </tile>
 <tile id="98">
  <image width="132" height="54" source="tiles/rooms/brick_chips.png"/>
 </tile>
 <tile id="99">
  <image width="132" height="58" source="tiles/rooms/snow_drift.png"/>
 </tile>
 <tile id="100">
  <image width="132" height="60" source="tiles/rooms/sand_drift.png"/>
 </tile>
 <tile id="101">
  <image width="132" height="56" source="tiles/rooms/bones.png"/>
 </tile>
 <tile id="102">
  <image width="132" height="62" source="tiles/rooms/rails.png"/>
 </tile>
 <tile id="103">
  <image width="132" height="44" source="tiles/rooms/drain.png"/>
 </tile>
</tileset>
