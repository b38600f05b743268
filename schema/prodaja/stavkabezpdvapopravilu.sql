-- Which items of a sales document or receipt the amounts rule takes by their net line (quantity x
-- price less the discount, VAT per rate on the sum of those lines): their purpose keeps the tax out
-- of the price, their business unit has no consumption tax, no gross prices and no 4-decimal
-- amounts, and their goods are no advance. Every other item counts by its stored amount with
-- VAT. The header total, the receipt's VAT rows and the fiscal recapitulation all ask this one
-- function, so that they agree to the cent.
CREATE OR REPLACE FUNCTION StavkaBezPdvaPoPravilu(pPorezUCijeni smallint, pPorezNaPotrosnju smallint,
    pPoCijeniSaPDVom smallint, pCetiriDecimale smallint, pPredujam smallint)
RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(pPorezUCijeni, 1) = 0 AND coalesce(pPorezNaPotrosnju, 0) = 0
        AND coalesce(pPoCijeniSaPDVom, 0) = 0 AND coalesce(pCetiriDecimale, 0) = 0
        AND coalesce(pPredujam, 0) = 0
$$;
