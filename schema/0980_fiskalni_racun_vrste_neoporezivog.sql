-- The items of a receipt for its tax recapitulation, with the answer of StavkaBezPdvaPoPravilu per
-- item (Neto) and the row of the e-invoice's VAT breakdown an untaxed item belongs to
-- (VrstaNeoporezivog, in the e-invoice writer's order: 5 tourist tax, 6 environmental fee, 7 special
-- tax on motor vehicles, 1 margin scheme, 2 travel agents, 3 works of art, 4 collector's items,
-- 0 any other), so that document discounts take each such row on its own as the page and the
-- e-invoice do. An item without goods takes part too (as untaxed when its purpose is not taxable):
-- the header total counts it, so the tax elements must not leave it out.
DROP FUNCTION IF EXISTS FiskalniRacunStavke(boolean, uuid);
\i fiskal/fiskalniracunstavke.sql
