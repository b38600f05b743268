-- This installation's server name, which the entry data of every new goods-document line
-- records: the same answer, its statement planned once per session instead of on every call (a
-- function of SQL that cannot be inlined is planned anew each time).
CREATE OR REPLACE FUNCTION fn_NazivServera() RETURNS citext
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT Naziv FROM PostavkeServer ORDER BY Naziv LIMIT 1);
END $$;
