// The scenery kit under one import. It is apart from the main kit so that a change to it re-bakes only its users.
export * from './backdrops.js';
export * from './buildings.js';
export * from './land.js';
export * from './plants.js';
export * from './sky.js';
export * from './water.js';
